// SPDX-License-Identifier: MIT
#include "ui/common/HelpBox.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>

#include "ui/common/DesktopActions.h"
#include "ui/common/ErrorDisplay.h"
#include "ui/common/Identity.h"
#include "ui/common/PoolFields.h"
#include "ui/common/RollReadingText.h"
#include "ui/common/WindowPlacement.h"

namespace vorlane
{

namespace
{

// Lines of about this many characters read comfortably.
constexpr int kMeasure = 66;

} // namespace

// Follows the order of kPoolFields, so a field added to that table gets its help line with no
// change here.
QStringList FieldHelpLines()
{
    QStringList Lines;
    for (const TPoolField& Field : kPoolFields)
        Lines << HelpLine(FieldName(Field), FieldMeaning(Field));
    return Lines;
}

// Builds the lines in three steps: the fixed keys, then one line for each action listed, then the
// lines that cover several keys or keys without an action. Each action used here is dereferenced
// unchecked, so Actions must be filled in and hold at least one quick pool. Shortcuts and What's
// This texts are read at the call, so both have to be set before it.
QStringList KeyHelpLines(const TDesktopActions& Actions, const QList<QAction*>& WindowActions)
{
    // Enter (the default button) and the fields' keys are fixed.
    //: What Enter does, after the key in the help: a verb.
    const QString Rolls = QCoreApplication::translate("HelpBox", "roll.");
    //: %1 is the Alt key with its "+" ("Alt+"): with any letter.
    const QString AnyLetter = QCoreApplication::translate("HelpBox", "%1letter")
                                  .arg(QKeySequence(Qt::ALT).toString(QKeySequence::NativeText));
    // Each inner list is one set of keys, of which KeyHelpLine shows the first; a single inner
    // list therefore puts a single key before the colon.
    QStringList Lines{
        KeyHelpLine({{QKeySequence(Qt::Key_Enter)}}, Rolls),
        HelpLine(AnyLetter,
                 QCoreApplication::translate(
                     "HelpBox", "go to the field whose label has that letter underlined.")),
        //: The keys as they are printed on the keyboard.
        HelpLine(QCoreApplication::translate("HelpBox",
                                             "Up, Down, Page Up, Page Down or the mouse wheel"),
                 QCoreApplication::translate("HelpBox", "step the number in a field.")),
    };
    // The order here is the order in the help: the three actions on the roll, the second windows
    // as the menus list them, then the caller's own.
    for (const QAction* Action :
         QList<QAction*>{Actions.Copy, Actions.TypeRoll, Actions.SayEstimate} + Actions.Windows() +
             WindowActions)
        Lines << KeyHelpLine({Action->shortcuts()}, Action->whatsThis());
    //: What Shift+Enter does, after the key in the help: one rule for the three
    //: second windows with a table.
    const QString ShiftEnter = QCoreApplication::translate(
        "HelpBox", "in the Chance Table, the Roll History or the Saved Pools: "
                   "set the cell, roll or pool and stay there. Enter or a "
                   "double click sets it and gives the keyboard back to the "
                   "main window, so that the next Enter rolls; the main "
                   "window's keys work in every window.");
    Lines << KeyHelpLine({{QKeySequence(Qt::SHIFT | Qt::Key_Enter)}}, ShiftEnter);
    // shortcut() is the first of an action's keys, written as the platform writes it.
    const auto Native = [](const QAction* Action)
    { return Action->shortcut().toString(QKeySequence::NativeText); };
    // The quick pools share one line, made from the first and the last action's key, e.g. "Ctrl+1
    // to Ctrl+9"; first() and last() need a list that is not empty. Quit and Close go in as two
    // inner lists so that the key of each is named, with one text for both.
    Lines << KeyHelpLine({Actions.KeepPool->shortcuts()}, Actions.KeepPool->whatsThis())
          << QCoreApplication::translate(
                 "HelpBox", "%1 to %2: set the first, second, up to the ninth saved pool.")
                 .arg(Native(Actions.QuickPools.first()), Native(Actions.QuickPools.last()))
          << KeyHelpLine({SaveKeys()},
                         QCoreApplication::translate(
                             "HelpBox", "save the roll history, in its window, as a CSV file; in "
                                        "the Settling window, or on the chart of faces, the "
                                        "picture as PNG or SVG."))
          << KeyHelpLine({Actions.Quit->shortcuts(), Actions.Close->shortcuts()},
                         Actions.Close->whatsThis());
    return Lines;
}

// Gathers the text as a list of paragraphs and joins them at the end. Fields and Keys come ready
// made from the caller, so the text can be built without a window or its actions.
QString HelpText(const QStringList& Fields, const QStringList& Keys, const QString& PoolsFile)
{
    // An empty string in the list becomes a blank line once the lines are joined, which is how the
    // sections are set apart.
    QStringList Lines{
        //: The help's first line: %1 the program's name, %2 its version, e.g. "1.0.0".
        QCoreApplication::translate("HelpBox", "%1, version %2")
            .arg(QString::fromUtf8(kApplicationTitle), QString::fromUtf8(kApplicationVersion)),
        QString(),
        QCoreApplication::translate("HelpBox",
                                    "Rolls a pool of ten-sided dice, shows whether the roll "
                                    "succeeds and keeps a running estimate of how often this pool "
                                    "succeeds."),
        //: "Keep Counting" is the main menu's entry of that name, without its &.
        QCoreApplication::translate(
            "HelpBox",
            "The estimate is settled once its rolls leave no real doubt about the figure shown: "
            "every chance they allow, 99.99% sure, would show as that same figure. The background "
            "worker then rests and takes no processor time until the pool changes, and the "
            "estimate's tooltip says after how many rolls. A figure that stays on the edge "
            "between two rests after some four billion rolls all the same, and the tooltip says "
            "by how much its last digit is uncertain. Keep Counting in the menu keeps the worker "
            "counting for this run."),
        QString(),
    };
    // A QStringList streamed into Lines adds its entries one by one, so each field, reading and
    // key stays a line of its own.
    Lines << Fields << QString() << ReadingHelpLines() << QString() << Keys << QString()
          << QCoreApplication::translate("HelpBox",
                                         "The roll history is kept until this window closes, and "
                                         "nowhere else: save it to keep it.")
          //: Whatever the language, the CSV file is written for programs to read.
          << QCoreApplication::translate(
                 "HelpBox", "A saved CSV file has its column names and verdicts in English and its "
                            "times in ISO 8601, whatever the window's language, for the programs "
                            "that read it.");
    // Without a file there is nothing to copy, name or repair, so these three paragraphs stand or
    // fall together.
    if (!PoolsFile.isEmpty())
        Lines << QCoreApplication::translate("HelpBox",
                                             "The saved pools are kept in \"%1\"; copy that file "
                                             "to the same place on another computer to share "
                                             "them.")
                     .arg(QDir::toNativeSeparators(PoolsFile))
              << QCoreApplication::translate(
                     "HelpBox",
                     "A pool's name has 1 to 80 characters, at least one of them visible, and no "
                     "line breaks, control characters or marks that set the direction of text; "
                     "names that differ only in case or by invisible characters are one name.")
              //: The file name stays as it is: it is the name on the disk.
              << QCoreApplication::translate(
                     "HelpBox",
                     "A file of saved pools that cannot be read whole is named in a message and "
                     "the pools that can be read are used; the next change keeps it beside the "
                     "new file, as pools.damaged-....json, before it writes.");
    return Lines.join(u'\n');
}

// Builds the widgets, then the layout, and calls FitScreen last, since that measures the finished
// layout, the text's font and the window title.
THelpBox::THelpBox(const QString& Text, QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("HelpBox"));
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setModal(true);

    auto* Icon = new QLabel(this);
    // The style's own size for message box icons, so that the icon matches those of the other
    // boxes.
    const int IconSide = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(IconSide));

    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    FText = new QLabel(Text);
    FText->setObjectName(QStringLiteral("HelpText"));
    // The text can hold the path of the pools file, and a path with "<" or "&" in it must show as
    // it is spelt.
    FText->setTextFormat(Qt::PlainText);
    FText->setWordWrap(true);
    // The label is stretched to fill the area when the box is enlarged; without AlignTop a short
    // text would float in the middle.
    FText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FArea = new QScrollArea(this);
    FArea->setWidget(FText);
    // The label follows the width of the viewport and wraps anew when the box is resized, which is
    // why the horizontal scroll bar can stay off.
    FArea->setWidgetResizable(true);
    FArea->setFrameShape(QFrame::NoFrame);
    FArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FArea->setBackgroundRole(QPalette::Window);
    FArea->setFocusPolicy(Qt::StrongFocus); // Tab to it, then the arrows and pages scroll
    // The area takes the focus but has no caption, so a screen reader needs this name to announce
    // it.
    FArea->setAccessibleName(tr("Help text"));

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QPushButton* Ok = Buttons->button(QDialogButtonBox::Ok);
    Ok->setDefault(true);

    auto* Grid = new QGridLayout(this);
    Grid->addWidget(Icon, 0, 0, Qt::AlignTop);
    Grid->addWidget(FArea, 0, 1);
    Grid->addWidget(Buttons, 1, 0, 1, 2);
    // Extra room goes to the text's row and column; the icon and the button keep their size.
    Grid->setRowStretch(0, 1);
    Grid->setColumnStretch(1, 1);
    // OK has the focus first, so that Enter closes the box at once, and one Tab leads on to the
    // text.
    setTabOrder(Ok, FArea);
    Ok->setFocus();
    FitScreen();
}

QString THelpBox::text() const
{
    return FText->text();
}

void THelpBox::showEvent(QShowEvent* Event)
{
    // On the parent's screen, which may not be the one it was made on.
    FitScreen();
    QDialog::showEvent(Event);
}

// Picks a width, asks the label how tall the text is at that width, and caps both by the screen.
// With 8 pixel characters the measure is 66 * 8 = 528; if 1000 pixels are free, 100 go around the
// text and the bar takes 15, Widest is 885 and the width stays 528. A text 1200 tall with room for
// 820 then gets a height of 820 and a width of 528 + 15. It can run again at any time, as it does
// on each show.
void THelpBox::FitScreen()
{
    const QScreen* Screen = parentWidget() ? parentWidget()->screen() : screen();
    const QSize Free = Screen->availableGeometry().size() - kFrameAllowance;
    const QFontMetrics Metrics(FText->font());

    // The box without its text: the icon, the button, the margins.
    FArea->setMinimumSize(0, 0);
    // The minimum is cleared first because the layout's hint counts it: a size left from an
    // earlier call would otherwise be taken for part of the surroundings.
    const QSize Around = layout()->totalSizeHint() - FArea->sizeHint();
    const int ScrollBar = FArea->verticalScrollBar()->sizeHint().width();
    // The bar's width is set aside even if no bar comes, since that is known only once the width
    // is chosen. The lower bound of one character keeps the width positive on a tiny screen.
    const int Widest =
        std::max(Free.width() - Around.width() - ScrollBar, Metrics.averageCharWidth());
    // Wide enough for a comfortable line and for the title, but Widest wins over both.
    const int Width = std::min(
        std::max(Metrics.averageCharWidth() * kMeasure, TitleRoom(windowTitle()) - Around.width()),
        Widest);
    const int Tallest = std::max(Free.height() - Around.height(), Metrics.lineSpacing());
    const int Height = std::min(FText->heightForWidth(Width), Tallest);
    const bool Scrolls = Height < FText->heightForWidth(Width);
    // The bar takes its room from the viewport, so its width is added; otherwise the text would
    // wrap narrower than it was measured and come out taller.
    FArea->setMinimumSize(Width + (Scrolls ? ScrollBar : 0), Height);
    // The area's minimum now decides the layout's smallest size, so this opens the box exactly as
    // large as worked out above.
    resize(minimumSizeHint());
}

// The text is put together anew each time, so it shows the keys and texts the actions have at that
// moment.
void ShowHelpBox(QWidget* Parent, const TDesktopActions& Actions,
                 const QList<QAction*>& WindowActions, const QString& PoolsFile)
{
    THelpBox Box(HelpText(FieldHelpLines(), KeyHelpLines(Actions, WindowActions), PoolsFile),
                 Parent);
    // Runs an event loop of its own until the box closes; Box lives on the stack and is gone on
    // return, though it has a parent.
    Box.exec();
}

} // namespace vorlane
