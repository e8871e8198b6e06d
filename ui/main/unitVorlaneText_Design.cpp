// SPDX-License-Identifier: MIT
// How the main window is drawn: its fields as the table of fields describes
// them, Roll's tip and the readouts' names, its fonts, the room a longer
// translation takes, and the whole design drawn at the factor the desktop's
// text and the zoom ask for (TDesignScaler). Its story is
// unitVorlaneText.cpp.
#include "ui/main/unitVorlaneText.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

#include "ui/controls/FocusRing.h"
#include "ui/controls/NumberEdit.h"
#include "ui/controls/UpDown.h"
#include "ui/main/DesignScale.h"
#include "ui_unitVorlaneText.h"

namespace vorlane
{

namespace
{

// The least room between a button's text and its edge, as the design has it
// for "Roll"; between a label and the next column's field; and between the
// window's edge and what is in it.
constexpr int kButtonTextMargin = 8;
constexpr int kColumnGap = 8;
constexpr int kWindowMargin = 8;

// The control of the design named Name.
template <typename TControl> TControl* Designed(const QWidget& Window, const char* Name)
{
    auto* Control = Window.findChild<TControl*>(QString::fromLatin1(Name));
    if (!Control)
        throw std::logic_error(std::string("the window's design has no ") + Name);
    return Control;
}

} // namespace

void TfrmVorlaneText::FindFields()
{
    for (std::size_t Index = 0; Index < kPoolFieldCount; ++Index)
    {
        const TFieldControls& Names = kFieldControls[Index];
        TNumberField& Shown = FFields[Index];
        Shown = {&kPoolFields[Index], Designed<QLabel>(*this, Names.Label),
                 Designed<TNumberEdit>(*this, Names.Edit), Designed<TUpDown>(*this, Names.Spin),
                 Names.Column};
        Shown.Label->setText(FieldLabel(*Shown.Field));
    }
}

void TfrmVorlaneText::SetUpFields()
{
    for (const TNumberField& Shown : FFields)
    {
        Shown.Label->adjustSize();
        const TParameterRange& Range = Shown.Field->Range;
        Shown.Spin->setRange(Range.Lowest, Range.Highest);
        Shown.Spin->setPosition(Range.Default);
        Shown.Spin->setBuddy(Shown.Edit);
        const QString Name = FieldName(*Shown.Field);
        const QString Meaning = FieldMeaning(*Shown.Field);
        Shown.Edit->setAccessibleName(Name);
        Shown.Spin->setField(Name, Meaning);
        Shown.Label->setToolTip(Meaning);
    }
}

void TfrmVorlaneText::SetUpReadouts()
{
    //: %1 is the key that rolls, "Enter".
    FForm->btnRoll->setToolTip(
        tr("Roll the pool once (%1)")
            .arg(QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)));
    TResultLine& lblRoll = *FForm->lblRoll;
    lblRoll.setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblRoll.setContextMenuPolicy(Qt::NoContextMenu); // the strip's menu, not a label's
    lblRoll.setAccessibleDescription(tr("Result of the last roll"));
    TEstimateLabel& lblEstimate = *FForm->lblEstimate;
    lblEstimate.setAccessibleName(tr("Estimated chance of success"));
    lblEstimate.setTipSource([this] { return EstimateTip(); });
    // Tab reaches it after Roll, beside which it stands, then the fields.
    setTabOrder(FForm->btnRoll, &lblEstimate);
    setTabOrder(&lblEstimate, FFields.front().Edit);
}

void TfrmVorlaneText::ApplyDesignFonts(double Scale)
{
    setFont(FScaler.SansFont(kDesignedTextPixels, Scale));
    FForm->btnRoll->setFont(FScaler.SansFont(21, Scale));
    FForm->lblEstimate->setFont(FScaler.MonospacedFont(19, Scale));
    // After the line's place: its designed font is taken where it stands.
    FForm->lblRoll->setDesignedFont(FScaler.MonospacedFont(19, Scale));
}

void TfrmVorlaneText::RecordDesign()
{
    using TSizing = TDesignScaler::TSizing;
    FScaler.Size() = size();
    FScaler.Record(*FForm->btnRoll);
    FScaler.Record(*FForm->lblEstimate, TSizing::FitsText);
    for (const TNumberField& Shown : FFields)
    {
        FScaler.Record(*Shown.Edit);
        FScaler.Record(*Shown.Spin);
        FScaler.Record(*Shown.Label, TSizing::FitsText);
    }
    FScaler.Record(*FForm->Panel1);
    // The line fits itself to the strip, once its font is drawn at the factor.
    FScaler.Record(*FForm->lblRoll, TSizing::SizesItself);
    FScaler.Record(*btnMenu);
}

void TfrmVorlaneText::MakeRoomForTexts()
{
    const auto MoveRight = [this](const QList<const QWidget*>& Controls, int By)
    {
        for (const QWidget* Control : Controls)
            FScaler.Place(*Control).translate(By, 0);
    };
    QPushButton& btnRoll = *FForm->btnRoll;
    if (const int Extra = FScaler.MissingRoom(btnRoll, kButtonTextMargin); Extra > 0)
    {
        FScaler.Place(btnRoll).setWidth(FScaler.Place(btnRoll).width() + Extra);
        MoveRight({FForm->lblEstimate}, Extra);
    }
    QRect& MenuPlace = FScaler.Place(*btnMenu);
    if (const int Extra = FScaler.MissingRoom(*btnMenu, kButtonTextMargin); Extra > 0)
        MenuPlace.setLeft(MenuPlace.left() - Extra); // the right edge stays

    // The left column's labels end a gap before the right column's fields.
    int LeftEnd = 0;
    int RightStart = FScaler.Size().width();
    QList<const QWidget*> RightColumn;
    for (const TNumberField& Shown : FFields)
        if (Shown.Column == TFieldControls::kLeftColumn)
            LeftEnd = std::max(LeftEnd, FScaler.Place(*Shown.Label).left() + Shown.Label->width());
        else
        {
            RightStart = std::min(RightStart, FScaler.Place(*Shown.Edit).left());
            RightColumn << Shown.Edit << Shown.Spin << Shown.Label;
        }
    if (const int Extra = LeftEnd + kColumnGap - RightStart; Extra > 0)
        MoveRight(RightColumn, Extra);

    // Everything within the window's margin, and the estimate clear of the
    // menu button.
    QSize& Size = FScaler.Size();
    int RightEnd = FScaler.Place(*FForm->lblEstimate).right() + 1 + kColumnGap + MenuPlace.width() +
                   (Size.width() - MenuPlace.right() - 1);
    for (const TNumberField& Shown : FFields)
        if (Shown.Column == TFieldControls::kRightColumn)
            RightEnd = std::max(RightEnd, FScaler.Place(*Shown.Label).left() +
                                              Shown.Label->width() + kWindowMargin);
    if (const int Extra = RightEnd - Size.width(); Extra > 0)
    {
        Size.rwidth() += Extra;
        FScaler.Place(*FForm->Panel1).setWidth(FScaler.Place(*FForm->Panel1).width() + Extra);
        MoveRight({btnMenu}, Extra);
    }
}

void TfrmVorlaneText::ApplyScale()
{
    const double Scale = FScaler.ShownScale();
    ApplyDesignFonts(Scale);
    FScaler.Apply(Scale);
    TResultLine& lblRoll = *FForm->lblRoll;
    lblRoll.setDesignedFont(FScaler.MonospacedFont(19, Scale));
    lblRoll.Refit();
    FForm->Panel1->setLineWidth(std::max(1, ScaledPixels(1, Scale)));
    const int Ring = ScaledPixels(kFocusRingWidth, Scale);
    FForm->btnRoll->setFocusRingWidth(Ring);
    btnMenu->setFocusRingWidth(Ring);
    for (const TNumberField& Shown : FFields)
    {
        Shown.Edit->setFocusRingWidth(Ring);
        // The text keeps its designed gap from the wider ring.
        const int Gap = Ring - kFocusRingWidth;
        Shown.Edit->setTextMargins(Gap, 0, Gap, 0);
    }
}

} // namespace vorlane
