// SPDX-License-Identifier: MIT
#pragma once
// The five fields of a pool, described once: for each member of
// TPoolParameters its range and starting value (the engine's own,
// dice/PoolParameters.h), the label the main window shows with its Alt
// letter, what the number means, the key it is kept under in the file of
// saved pools and the title of its column. The main window's fields, the
// roll history's and the saved pools' tables, the file of saved pools, the
// CSV file and the tests iterate this table, in its order: the order of
// TPoolParameters, of the Tab key through the fields and of every column.
//
// Each field's name is written once for translation, as its label. A column
// takes the label's words, without the Alt letter, except where the table
// says it shorter ("Dice" for Number of Dice, "Width" for Required Width);
// a screen reader and the help name a field by the label's words. The texts
// keep the translation contexts they have always had: the labels the window
// design's (frmVorlaneText), the meanings the window's.
//
// Qt's core only: the file of saved pools, which the command line reads
// before there is a display, takes its keys and ranges from here.

#include <array>
#include <cstddef>
#include <cstdint>

#include <QString>
#include <QtGlobal>

#include "dice/PoolParameters.h"

namespace vorlane
{

struct TPoolField
{
    std::int32_t TPoolParameters::*Member;
    TParameterRange Range;
    const char* Label; // translated in context "frmVorlaneText"; the letter after & is its Alt key
    const char* Meaning; // translated in context "vorlane::TfrmVorlaneText"; %1 to %2 its range
    const char* Key;     // in the file of saved pools, never translated
    const char* Column;  // translated in context "PoolFields"; none where it is the label's words

    std::int32_t Of(const TPoolParameters& Pool) const { return Pool.*Member; }
};

inline constexpr std::array<TPoolField, 5> kPoolFields{{
    {&TPoolParameters::Dice, kDiceRange,
     //: A field: how many ten-sided dice are rolled. The letter after & is its Alt key: it
     //: must differ from the other fields' and from the Menu button's.
     QT_TRANSLATE_NOOP("frmVorlaneText", "&Number of Dice"),
     //: What Number of Dice means; %1 to %2 is its range.
     QT_TRANSLATE_NOOP("vorlane::TfrmVorlaneText",
                       "Ten-sided dice that are rolled, %1 to %2; with the hard and wiggle dice at "
                       "most 10 in all."),
     "dice",
     //: The column of the roll history and of the saved pools: how many dice are rolled.
     QT_TRANSLATE_NOOP("PoolFields", "Dice")},
    {&TPoolParameters::Hard, kHardRange,
     //: A field: how many hard dice join the roll, a kind of die that always counts as 10.
     //: Also the column of the roll history and of the saved pools, without the &. The letter
     //: after & is its Alt key: it must differ from the other fields' and from the Menu
     //: button's.
     QT_TRANSLATE_NOOP("frmVorlaneText", "&Hard"),
     //: What Hard means: dice of a kind that always counts as 10; %1 to %2 is its range.
     QT_TRANSLATE_NOOP("vorlane::TfrmVorlaneText", "Dice that always count as 10, %1 to %2."),
     "hard", nullptr},
    {&TPoolParameters::Wiggle, kWiggleRange,
     //: A field: how many wiggle dice join the roll, a kind of die that matches whichever
     //: value is counted. Also the column of the roll history and of the saved pools, without
     //: the &. The letter after & is its Alt key: it must differ from the other fields' and
     //: from the Menu button's.
     QT_TRANSLATE_NOOP("frmVorlaneText", "&Wiggle"),
     //: What Wiggle means: dice of a kind that matches any value; %1 to %2 is its range.
     QT_TRANSLATE_NOOP("vorlane::TfrmVorlaneText",
                       "Dice that match whichever value is being counted, %1 to %2."),
     "wiggle", nullptr},
    {&TPoolParameters::Width, kWidthRange,
     //: A field: how many dice must show the same value for a success. The letter after & is
     //: its Alt key: it must differ from the other fields' and from the Menu button's.
     QT_TRANSLATE_NOOP("frmVorlaneText", "&Required Width"),
     //: What Required Width means; %1 to %2 is its range.
     QT_TRANSLATE_NOOP("vorlane::TfrmVorlaneText",
                       "How many dice must show the same value for a success, %1 to %2."),
     "width",
     //: The column of the roll history and of the saved pools: the Required Width, how many
     //: dice must show one value.
     QT_TRANSLATE_NOOP("PoolFields", "Width")},
    {&TPoolParameters::Difficulty, kDifficultyRange,
     //: A field: the lowest value that counts toward a success. Also the column of the roll
     //: history and of the saved pools, without the &. The letter after & is its Alt key: it
     //: must differ from the other fields' and from the Menu button's.
     QT_TRANSLATE_NOOP("frmVorlaneText", "&Difficulty"),
     //: What Difficulty means; %1 to %2 is its range.
     QT_TRANSLATE_NOOP("vorlane::TfrmVorlaneText",
                       "The lowest value that counts toward a success, %1 to %2."),
     "difficulty", nullptr},
}};

inline constexpr std::size_t kPoolFieldCount = kPoolFields.size();

// The label as the window shows it, with its Alt letter: "&Number of Dice".
QString FieldLabel(const TPoolField& Field);

// The label's words, e.g. "Number of Dice": what a screen reader hears and
// the help lists.
QString FieldName(const TPoolField& Field);

// What the number means, with its range: "Dice that always count as 10, 0 to
// 10."
QString FieldMeaning(const TPoolField& Field);

// The title of the field's column in the user's language, e.g. "Dice".
QString FieldColumn(const TPoolField& Field);

// The same in English whatever the language: the CSV file's column.
QString EnglishFieldColumn(const TPoolField& Field);

// Text without its accelerator mark: the & before a letter, or a whole
// "(&N)" as some languages append it; "&&" stands for one literal "&".
QString WithoutAccelerator(const QString& Text);

} // namespace vorlane
