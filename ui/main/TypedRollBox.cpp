// SPDX-License-Identifier: MIT
#include "ui/main/TypedRollBox.h"

#include <algorithm>
#include <string_view>
#include <variant>

#include <QDialogButtonBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/common/Guarded.h"
#include "ui/common/Identity.h"
#include "ui/common/PluralCount.h"
#include "ui/common/PoolFields.h"
#include "ui/common/PoolLimit.h"
#include "ui/common/RollReadingText.h"
#include "ui/common/WindowPlacement.h"
#include "ui/controls/Announcement.h"

namespace vorlane
{

namespace
{

// Ten faces of two digits and their separators, with room to spare; a paste
// of a megabyte is cut rather than read.
constexpr int kFacesMaxLength = 200;
// The box's lines, the field's among them, in average characters: ten faces
// of two digits with room to spare, and the sentences under the field in two
// or three lines each rather than five.
constexpr int kMeasure = 56;

std::u16string_view Utf16(const QString& Text)
{
    return {QStringView(Text).utf16(), static_cast<std::size_t>(Text.size())};
}

} // namespace

QString TTypedRollBox::ExpectedText(const TPoolParameters& Pool)
{
    //: What the field of a typed roll expects, heard with it: %n the dice rolled; a ten-sided
    //: die that shows 0 stands for 10.
    QString Expected = tr("%n faces, 1 to 10, 0 for 10, separated by spaces or commas.", nullptr,
                          PluralCount(Pool.Dice));
    if (Pool.Hard > 0 || Pool.Wiggle > 0)
        //: After what the field expects, in a pool with hard or wiggle dice (dice that always
        //: show 10, dice that match any value).
        Expected += u' ' + tr("Hard and wiggle dice are not typed: they join the roll as they "
                              "join the program's rolls.");
    return Expected;
}

QString TTypedRollBox::ProblemText(const TTypedRollError& Error, const QString& Text)
{
    const QString Part =
        Text.mid(static_cast<qsizetype>(Error.Position), static_cast<qsizetype>(Error.Length));
    const int Expected = PluralCount(static_cast<std::int64_t>(Error.Expected));
    switch (Error.Kind)
    {
    case TTypedRollError::kEmpty:
        //: A typed roll with nothing typed; %n the dice rolled.
        return tr("Nothing typed: type the faces of the %n dice rolled.", nullptr, Expected);
    case TTypedRollError::kNotANumber:
        //: %1 is the part typed that is not a number, e.g. "x" or "3.5".
        return tr("\u201c%1\u201d is not a number: type each face as a number from 1 to "
                  "10, or 0 for a 10.")
            .arg(Part);
    case TTypedRollError::kNotAFace:
        //: %1 is the number typed that no ten-sided die shows, e.g. "11".
        return tr("%1 is not a face of a ten-sided die: each face is 1 to 10, or 0 for "
                  "a 10.")
            .arg(Part);
    case TTypedRollError::kWrongCount:
        if (Error.Typed > Error.Expected)
            //: %1 is how many faces were typed, %n how many dice the pool rolls (fewer).
            return tr("Too many faces: %1 typed for the %n dice rolled.", nullptr, Expected)
                .arg(Error.Typed);
        //: %1 is how many faces were typed, %n how many dice the pool rolls (more).
        return tr("Too few faces: %1 typed for the %n dice rolled.", nullptr, Expected)
            .arg(Error.Typed);
    }
    return QString();
}

QString TTypedRollBox::OversizeText(const TPoolParameters& Pool)
{
    //: %1 says that the pool has too many dice; %2 and %3 are the fields' names, "Hard" and
    //: "Wiggle".
    return tr("%1 No roll is made of it: lower %2 or %3 first.")
        .arg(PoolLimitReason(PoolSize(Pool)), FieldName(kPoolFields[1]), FieldName(kPoolFields[2]));
}

TTypedRollBox::TTypedRollBox(const TPoolParameters& Pool, TErrorDisplay ErrorDisplay,
                             QWidget* Parent)
    : QDialog(Parent), FPool(Pool), FErrorDisplay(std::move(ErrorDisplay)),
      FExpected(ExpectedText(Pool))
{
    setObjectName(QStringLiteral("dlgTypedRoll"));
    //: The box's title: %1 the program's name. A roll made with real dice is typed in.
    setWindowTitle(tr("Type a Roll - %1").arg(QString::fromUtf8(kApplicationTitle)));

    //: The first line of the box: %1 the pool, e.g. "6 dice + 1 hard, width 3, difficulty 6".
    auto* lblPool = new QLabel(tr("Pool: %1").arg(PoolText(Pool)));
    lblPool->setObjectName(QStringLiteral("lblPool"));
    lblPool->setTextFormat(Qt::PlainText);
    lblPool->setWordWrap(true);
    //: The label of the field for a roll's faces. The letter after & is its Alt key: none of
    //: the main window's fields' letters.
    auto* Prompt = new QLabel(tr("&Faces rolled:"));
    edtFaces = new QLineEdit;
    edtFaces->setObjectName(QStringLiteral("edtFaces"));
    edtFaces->setMaxLength(kFacesMaxLength);
    //: The field of a typed roll as a screen reader names it.
    edtFaces->setAccessibleName(tr("Faces rolled"));
    edtFaces->setAccessibleDescription(FExpected);
    Prompt->setBuddy(edtFaces);
    auto* lblExpected = new QLabel(FExpected);
    lblExpected->setObjectName(QStringLiteral("lblExpected"));
    lblExpected->setWordWrap(true);

    // The problem in a frame of its own, with what is said of it: Orca says
    // an announcement there as its text alone.
    auto* Problem = new QFrame;
    auto* ProblemLayout = new QVBoxLayout(Problem);
    ProblemLayout->setContentsMargins(0, 0, 0, 0);
    lblProblem = new QLabel;
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setTextFormat(Qt::PlainText);
    lblProblem->setWordWrap(true);
    QFont Bold = lblProblem->font();
    Bold.setBold(true);
    lblProblem->setFont(Bold);
    ProblemLayout->addWidget(lblProblem);
    FAnnouncement = new TAnnouncement(Problem);

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lblPool);
    Layout->addWidget(Prompt);
    Layout->addWidget(edtFaces);
    Layout->addWidget(lblExpected);
    Layout->addWidget(Problem);
    Layout->addWidget(Buttons);
    Layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Buttons, &QDialogButtonBox::accepted, this, &TTypedRollBox::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(edtFaces, &QLineEdit::textEdited, this, &TTypedRollBox::edtFacesChange);

    const bool Oversize = PoolSize(Pool) > kMaxPoolSize;
    lblProblem->setText(Oversize ? OversizeText(Pool) : QString());
    lblProblem->setVisible(Oversize);
    if (Oversize)
        edtFaces->setAccessibleDescription(lblProblem->text() + u' ' + FExpected);
    FitScreen();
    edtFaces->setFocus();
}

void TTypedRollBox::showEvent(QShowEvent* Event)
{
    // On the parent's screen, which may not be the one it was made on.
    FitScreen();
    QDialog::showEvent(Event);
}

void TTypedRollBox::FitScreen()
{
    // The lines at a comfortable measure, as far as the screen's free area
    // is wide: the sentences wrap at the field's width and the box keeps it.
    const QScreen* Screen = parentWidget() ? parentWidget()->screen() : screen();
    const QSize Free = Screen->availableGeometry().size() - kFrameAllowance;
    const QMargins Margins = layout()->contentsMargins();
    const int Widest = Free.width() - Margins.left() - Margins.right();
    const int Measure = edtFaces->fontMetrics().averageCharWidth() * kMeasure;
    edtFaces->setFixedWidth(std::max(std::min(Measure, Widest), 1));
}

void TTypedRollBox::KeepOnScreen()
{
    // A box that grew with its message moves up only as far as it must.
    layout()->activate();
    const QRect Free = screen()->availableGeometry();
    const QSize Outer = size() + (frameGeometry().size() - size()).expandedTo(kFrameAllowance);
    QPoint Place = pos();
    Place.setX(std::max(std::min(Place.x(), Free.right() + 1 - Outer.width()), Free.left()));
    Place.setY(std::max(std::min(Place.y(), Free.bottom() + 1 - Outer.height()), Free.top()));
    if (Place != pos())
        move(Place);
}

void TTypedRollBox::accept()
{
    RunGuarded(*this, FErrorDisplay, [this] { ReadFaces(); });
}

void TTypedRollBox::ReadFaces()
{
    const QString Text = edtFaces->text();
    // A typing error is said as one whatever the pool; the pool's size only
    // refuses a text that reads whole.
    std::variant<TPoolRoll, TTypedRollError> Read;
    try
    {
        Read = ReadTypedRoll(Utf16(Text), FPool);
    }
    catch (const ERangeError&)
    {
        if (PoolSize(FPool) <= kMaxPoolSize)
            throw;
        ShowProblem(OversizeText(FPool), 0, static_cast<int>(Text.size()));
        return;
    }
    if (const auto* Error = std::get_if<TTypedRollError>(&Read))
    {
        // Nothing but separators: all of it, so that typing replaces it.
        const bool Empty = Error->Kind == TTypedRollError::kEmpty;
        ShowProblem(ProblemText(*Error, Text), Empty ? 0 : static_cast<int>(Error->Position),
                    Empty ? static_cast<int>(Text.size()) : static_cast<int>(Error->Length));
        return;
    }
    FRoll = std::get<TPoolRoll>(std::move(Read));
    QDialog::accept();
}

void TTypedRollBox::ShowProblem(const QString& Problem, int Start, int Length)
{
    lblProblem->setText(Problem);
    lblProblem->show();
    KeepOnScreen();
    edtFaces->setAccessibleDescription(Problem + u' ' + FExpected);
    edtFaces->setFocus();
    if (Length > 0)
        edtFaces->setSelection(Start, Length);
    else
        edtFaces->setCursorPosition(Start);
    FAnnouncement->Announce(Problem);
}

void TTypedRollBox::edtFacesChange()
{
    // Being mended: what was wrong may be no longer. A pool too large stays so.
    if (PoolSize(FPool) > kMaxPoolSize)
        return;
    lblProblem->clear();
    lblProblem->hide();
    edtFaces->setAccessibleDescription(FExpected);
}

} // namespace vorlane
