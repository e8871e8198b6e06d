// SPDX-License-Identifier: MIT
#include "dice/TypedRoll.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vorlane
{
namespace
{

// Judges one UTF-16 unit at a time. A full stop is no separator, so "3.5" stays one part and is
// refused rather than read as two faces.
bool IsSeparator(char16_t Unit) noexcept
{
    switch (Unit)
    {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u',':
    case u'\u0085': // next line
    case u'\u00A0': // no-break space
    case u'\u1680': // ogham space mark
    case u'\u2028': // line separator
    case u'\u2029': // paragraph separator
    case u'\u202F': // narrow no-break space
    case u'\u205F': // medium mathematical space
    case u'\u3000': // ideographic space
    case u'\u3001': // ideographic comma
    case u'\uFF0C': // fullwidth comma
        return true;
    default:
        return Unit >= u'\u2000' && Unit <= u'\u200A'; // the typographic spaces
    }
}

// 0 to 9 for a digit that is read, or nothing.
int DigitValue(char16_t Unit) noexcept
{
    if (Unit >= u'0' && Unit <= u'9')
        return Unit - u'0';
    if (Unit >= u'\uFF10' && Unit <= u'\uFF19')
        return Unit - u'\uFF10';
    return -1;
}

// Taking the minus as part of a number lets "-2" be reported as a number that is no face, not as
// something unreadable.
bool IsMinus(char16_t Unit) noexcept
{
    return Unit == u'-' || Unit == u'\u2212' || Unit == u'\uFF0D';
}

// A part between separators: a whole number, written with digits after an
// optional minus, or nothing.
struct TPartReading
{
    bool Number = false;
    bool Negative = false; // "-0" too, which is no face
    std::int64_t Value = 0;
};

// Part must not be empty, since front() needs a unit; ReadTypedFaces passes at least one.
TPartReading ReadPart(std::u16string_view Part) noexcept
{
    const bool Negative = IsMinus(Part.front());
    const std::u16string_view Digits = Negative ? Part.substr(1) : Part;
    if (Digits.empty())
        return {};
    constexpr std::int64_t kHeld = std::numeric_limits<std::int64_t>::max();
    std::int64_t Value = 0;
    for (const char16_t Unit : Digits)
    {
        const int Digit = DigitValue(Unit);
        if (Digit < 0)
            return {};
        // Tested before multiplying, so that nothing overflows. Once at kHeld, Value stays there,
        // but the loop runs on: a letter after twenty digits still makes the part no number.
        Value = Value > (kHeld - Digit) / 10 ? kHeld : Value * 10 + Digit;
    }
    return {true, Negative, Negative ? -Value : Value};
}

// Draws the typed faces, in order, for RollPool.
struct TTypedDraws
{
    const TFaceList& Faces;
    std::size_t Taken = 0;

    // Gives one less than the face, a 10 as 9, and ignores the bound. Taken is not checked against
    // the list here; TypedPoolRoll compares the list with Dice first.
    std::int32_t RandomBelow(std::int32_t) { return Faces[Taken++] - 1; }
};

} // namespace

std::variant<TFaceList, TTypedRollError> ReadTypedFaces(std::u16string_view Text,
                                                        std::size_t Expected)
{
    TTypedRollError Error;
    Error.Expected = Expected;
    TFaceList Faces;
    std::size_t Typed = 0;
    std::size_t FirstSurplus = 0;
    std::size_t LastEnd = 0;
    std::size_t Start = 0;
    while (true)
    {
        while (Start < Text.size() && IsSeparator(Text[Start]))
            ++Start;
        if (Start == Text.size())
            break;
        std::size_t End = Start;
        while (End < Text.size() && !IsSeparator(Text[End]))
            ++End;

        const TPartReading Part = ReadPart(Text.substr(Start, End - Start));
        // A plain 0 becomes 10, while "-0" stays 0 and is refused. A part that is no number also
        // has Value 0 and becomes 10 here, so Part.Number must be tested as well.
        const std::int64_t Face = Part.Value == 0 && !Part.Negative ? kHighestFace : Part.Value;
        if (!Part.Number || Face < 1 || Face > kHighestFace)
        {
            Error.Kind = Part.Number ? TTypedRollError::kNotAFace : TTypedRollError::kNotANumber;
            Error.Part = Typed;
            Error.Position = Start;
            Error.Length = End - Start;
            Error.Value = Part.Value;
            return Error;
        }
        // Surplus faces are counted but not stored. Reading goes on, so a wrong part after them is
        // still reported before the count.
        if (Typed < Expected)
            Faces.push_back(static_cast<std::int32_t>(Face));
        else if (Typed == Expected)
            FirstSurplus = Start;
        ++Typed;
        LastEnd = End;
        Start = End;
    }

    // Asked before the count, so that empty text is an error even when Expected is 0.
    if (Typed == 0)
        return Error; // kEmpty
    if (Typed == Expected)
        return Faces;
    Error.Kind = TTypedRollError::kWrongCount;
    Error.Typed = Typed;
    if (Typed > Expected)
    {
        // For "3 7 10 4" with two expected, the surplus starts at 4 and the last part ends at 8,
        // so Length is 4.
        Error.Position = FirstSurplus;
        Error.Length = LastEnd - FirstSurplus;
    }
    else
        Error.Position = Text.size();
    return Error;
}

TPoolRoll TypedPoolRoll(const TPoolParameters& Parameters, const TFaceList& RolledFaces)
{
    // A negative Dice is ruled out first, as the cast would turn it into a huge count.
    if (Parameters.Dice < 0 || RolledFaces.size() != static_cast<std::size_t>(Parameters.Dice) ||
        !std::all_of(RolledFaces.begin(), RolledFaces.end(),
                     [](std::int32_t Face) { return Face >= 1 && Face <= kHighestFace; }))
        throw std::invalid_argument("a typed roll holds one face of 1 to 10 per rolled die");
    TTypedDraws Draws{RolledFaces};
    return RollPool(Parameters, Draws);
}

std::variant<TPoolRoll, TTypedRollError> ReadTypedRoll(std::u16string_view Text,
                                                       const TPoolParameters& Parameters)
{
    // A negative Dice counts as 0, and with 0 expected no text passes: it ends as kEmpty, a wrong
    // part or kWrongCount.
    const auto Expected = static_cast<std::size_t>(std::max(Parameters.Dice, 0));
    auto Faces = ReadTypedFaces(Text, Expected);
    if (const auto* Error = std::get_if<TTypedRollError>(&Faces))
        return *Error;
    return TypedPoolRoll(Parameters, std::get<TFaceList>(Faces));
}

} // namespace vorlane
