// SPDX-License-Identifier: MIT
// FormatRollText on any list of faces 1..11: the line's shape, its order and
// its tokens, read back strictly and matched against the faces.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dice/RollText.h"
#include "fuzz/FuzzCheck.h"

namespace vorlane
{
namespace
{

constexpr std::string_view kSeparator = " / ";

// The face a token stands for: 11 for "W", 1..10 for a plain decimal number
// without a leading zero, 0 for anything else.
std::int32_t FaceOfToken(std::string_view Token)
{
    if (Token == "W")
        return 11;
    if (Token.empty() || Token.size() > 2 || Token.front() == '0')
        return 0;
    std::int32_t Value = 0;
    for (const char Digit : Token)
    {
        if (Digit < '0' || Digit > '9')
            return 0;
        Value = Value * 10 + (Digit - '0');
    }
    return Value <= 10 ? Value : 0;
}

} // namespace
} // namespace vorlane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using namespace vorlane;
    std::vector<std::int32_t> Faces;
    Faces.reserve(Size);
    for (std::size_t Index = 0; Index < Size; ++Index)
        Faces.push_back(1 + Data[Index] % 11);
    const std::vector<std::int32_t> Original = Faces;

    const std::string Text = FormatRollText(Faces);
    VORLANE_REQUIRE(Faces == Original);
    if (Faces.empty())
    {
        VORLANE_REQUIRE(Text.empty());
        return 0;
    }

    // One blank at the end and none before it or at the start.
    VORLANE_REQUIRE(Text.size() >= 2);
    VORLANE_REQUIRE(Text.front() != ' ');
    VORLANE_REQUIRE(Text.back() == ' ');
    VORLANE_REQUIRE(Text[Text.size() - 2] != ' ');
    VORLANE_REQUIRE(Text[Text.size() - 2] != '/');

    std::array<std::size_t, 12> Counts{}; // index = face
    std::int32_t Previous = 1;
    std::string_view Rest(Text.data(), Text.size() - 1);
    for (;;)
    {
        const std::size_t End = Rest.find(kSeparator);
        const std::int32_t Face = FaceOfToken(Rest.substr(0, End));
        VORLANE_REQUIRE(Face != 0);
        VORLANE_REQUIRE(Face >= Previous); // ascending, and W only after every number
        Previous = Face;
        ++Counts[Face];
        if (End == std::string_view::npos)
            break;
        Rest.remove_prefix(End + kSeparator.size());
    }

    std::array<std::size_t, 12> Expected{};
    for (const std::int32_t Face : Faces)
        ++Expected[Face];
    VORLANE_REQUIRE(Counts == Expected);
    return 0;
}
