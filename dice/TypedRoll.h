// SPDX-License-Identifier: MIT
#pragma once
// A roll made at the table with real dice, typed in by the player: the faces
// of the rolled dice of the current pool, as numbers separated by spaces or
// commas ("3 7 10", "3,7,0"). Read here into faces, or into exactly what is
// wrong with the text; then judged as the program's own roll is, by RollPool.
//
// The text is UTF-16, as the window's line edit holds it: a QString is read
// in place (QStringView(Text).utf16() and its size), and every place given
// back is a QString index, ready for selecting the wrong part. A face is
// written with the digits 0 to 9, or their fullwidth forms (U+FF10 to
// U+FF19), which an East Asian input method types from the same keys when
// left in full width. Other scripts' digits are refused as not a number: the
// dice and the number fields show the digits 0 to 9. The number 0 stands for
// 10, as many ten-sided dice show it. Spaces (any of Unicode's, tabs and line
// breaks too) and commas (also the fullwidth and the ideographic comma)
// separate the faces; any run of them counts as one separator, and they may
// lead or trail.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "dice/FaceList.h"
#include "dice/PoolParameters.h"
#include "dice/PoolRoll.h"

namespace vorlane
{

// What is wrong with a typed roll; the window puts it into words.
struct TTypedRollError
{
    enum TKind
    {
        kEmpty,      // nothing but separators, or nothing at all
        kNotANumber, // a part that is not a whole number written in digits: "x", "3.5", "٣"
        kNotAFace,   // a whole number outside 1 to 10 (0 stands for 10): "11", "-2"
        kWrongCount  // every part a face, but not as many as the pool rolls
    };
    TKind Kind = kEmpty;
    // kWrongCount: the faces typed.
    std::size_t Typed = 0;
    // Faces the pool rolls: its Dice.
    std::size_t Expected = 0;
    // kNotANumber, kNotAFace: the wrong part, counted from 0 among the parts.
    std::size_t Part = 0;
    // Where to look, in UTF-16 code units: the wrong part; for kWrongCount
    // with too many faces, from the first one too many to the end of the
    // last; with too few, the end of the text (Length 0), where the rest goes.
    std::size_t Position = 0;
    std::size_t Length = 0;
    // kNotAFace: the number read, held at the ends of 64 bits for a longer one.
    std::int64_t Value = 0;

    friend bool operator==(const TTypedRollError&, const TTypedRollError&) = default;
};

// The rolled faces, each 1 to 10, in the order typed; or what is wrong.
// Expected is the pool's Dice. The first wrong part in the text is reported
// before the count, which can only be judged once every part reads as a face.
std::variant<TFaceList, TTypedRollError> ReadTypedFaces(std::u16string_view Text,
                                                        std::size_t Expected);

// The roll as RollPool makes it from these faces: RollPool itself rolls the
// pool with a generator that draws the typed faces, so that the layout of
// the faces (rolled, hard tens, wiggle markers) and the verdict are the
// program roll's own. RolledFaces holds Parameters.Dice faces, each 1 to 10
// (std::invalid_argument otherwise); a pool RollPool refuses is refused with
// its ERangeError.
TPoolRoll TypedPoolRoll(const TPoolParameters& Parameters, const TFaceList& RolledFaces);

// ReadTypedFaces for the pool's Dice, then TypedPoolRoll. A typing error is
// always reported as one: the pool is only rolled once the text reads whole.
std::variant<TPoolRoll, TTypedRollError> ReadTypedRoll(std::u16string_view Text,
                                                       const TPoolParameters& Parameters);

} // namespace vorlane
