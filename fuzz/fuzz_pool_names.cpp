// SPDX-License-Identifier: MIT
// The rules of a pool's name on any text, as UTF-8 or as raw UTF-16 units
// (with surrogates unpaired): tidying is stable, a name the rules allow is
// bounded in characters and units, holds no control, separator or direction
// mark and something that can be seen, is one name with itself and with
// itself plus an invisible character, and survives the file byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <QByteArray>
#include <QString>

#include "fuzz/FuzzCheck.h"
#include "ui/pools/PoolStore.h"

namespace
{

bool Allowed(char32_t Code)
{
    switch (QChar::category(Code))
    {
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return !(Code == 0x061C || Code == 0x200E || Code == 0x200F ||
                 (Code >= 0x202A && Code <= 0x202E) || (Code >= 0x2066 && Code <= 0x2069));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    using namespace vorlane;
    if (Size == 0)
        return 0;
    // The first byte says how the rest is read.
    const bool Utf16 = (Data[0] & 1) != 0;
    const char* Text = reinterpret_cast<const char*>(Data + 1);
    const auto Length = static_cast<qsizetype>(Size - 1);
    QString Given;
    if (Utf16)
    {
        Given.resize(Length / 2);
        std::memcpy(Given.data(), Text, static_cast<std::size_t>(Length / 2) * 2);
    }
    else
        Given = QString::fromUtf8(Text, Length);

    const QString Tidy = TidyPoolName(Given);
    VORLANE_REQUIRE(TidyPoolName(Tidy) == Tidy);
    VORLANE_REQUIRE(SameName(Tidy, Tidy));
    const QString Problem = PoolNameProblem(Tidy);
    if (Tidy.isEmpty())
        VORLANE_REQUIRE(!Problem.isEmpty());
    if (!Problem.isEmpty())
        return 0;

    VORLANE_REQUIRE(Tidy.size() <= kPoolNameMaxUnits);
    const int Characters = NameCharacters(Tidy);
    VORLANE_REQUIRE(Characters >= 1 && Characters <= kPoolNameMaxCharacters);
    bool Seen = false;
    for (const char32_t Code : Tidy.toUcs4())
    {
        VORLANE_REQUIRE(Allowed(Code));
        Seen = Seen || !QChar::isSpace(Code);
    }
    VORLANE_REQUIRE(Seen);
    VORLANE_REQUIRE(SameName(Tidy, Tidy + QChar(0x200B)));
    VORLANE_REQUIRE(SameName(Tidy, QChar(0xFEFF) + Tidy));

    const TSavedPool Saved{Tidy, {2, 0, 0, 2, 1}};
    const TPoolsRead Read =
        ReadPoolsFileContents(QStringLiteral("/fuzz/pools.json"), PoolsFileContents({Saved}));
    VORLANE_REQUIRE(Read.Problem.isEmpty());
    VORLANE_REQUIRE(Read.Pools.size() == 1 && Read.Pools[0].Name == Tidy);
    return 0;
}
