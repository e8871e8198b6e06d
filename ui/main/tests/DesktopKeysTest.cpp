// SPDX-License-Identifier: MIT
#include <cstdint>
#include <functional>
#include <optional>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/common/HelpBox.h"
#include "ui/common/Identity.h"
#include "ui/common/Outcome.h"
#include "ui/common/tests/Interaction.h"
#include "ui/common/tests/QtPrinters.h"
#include "ui/main/ResultStrip.h"
#include "ui/main/tests/ResultLine.h"
#include "ui/main/tests/WindowFixture.h"

namespace vorlane
{
namespace
{

using namespace uitest;

// Counts the close events a window receives.
class TCloseCounter : public QObject
{
public:
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Close)
            ++Count;
        return QObject::eventFilter(Watched, Event);
    }
};

class TDesktopKeys : public TWindowFixture
{
protected:
    static QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

    // The roll as Copy should give it, read off the window's line, for a
    // roll of Pool at difficulty 1, where every face counts: the pool, the
    // dice, the verdict in the line's colour and the widest set, then the
    // highest, which the wiggle dice join.
    QString ExpectedCopy(const TFields& Pool) const
    {
        const TPoolParameters Rolled = ParametersOf(Pool);
        EXPECT_EQ(Rolled.Difficulty, 1);
        const QString Line = Label("lblRoll")->text();
        const QStringList Faces = FacesOf(Line);
        EXPECT_FALSE(Faces.isEmpty()) << Line.toStdString();
        const bool Success =
            Label("lblRoll")->palette().color(QPalette::WindowText) == QColor(kSuccessColour);
        int Widest = 0, Highest = 0;
        for (int Face = 1; Face <= 10; ++Face)
        {
            const auto Count = static_cast<int>(Faces.count(QString::number(Face)));
            if (Count > 0 && Count >= Widest)
            {
                Widest = Count;
                Highest = Face;
            }
        }
        const int Width = Widest + Rolled.Wiggle;
        EXPECT_EQ(Success, Width >= Rolled.Width) << Line.toStdString();
        QString Copied = QStringLiteral("%1 dice").arg(Rolled.Dice);
        if (Rolled.Hard > 0)
            Copied += QStringLiteral(" + %1 hard").arg(Rolled.Hard);
        if (Rolled.Wiggle > 0)
            Copied += QStringLiteral(" + %1 wiggle").arg(Rolled.Wiggle);
        Copied += QStringLiteral(", width %1, difficulty 1: ").arg(Rolled.Width) + Line.chopped(1) +
                  QStringLiteral(" \u2014 ");
        if (Success)
            return Copied + QStringLiteral("Success, %1\u00d7%2").arg(Width).arg(Highest);
        if (Width < 2)
            return Copied + QStringLiteral("Failure, no set");
        return Copied + QStringLiteral("Failure, %1\u00d7%2, needs %3\u00d71")
                            .arg(Width)
                            .arg(Highest)
                            .arg(Rolled.Width);
    }
};

// A line to paste into a chat: the pool, the dice, the verdict and the best
// set or why the roll failed.
TEST_F(TDesktopKeys, CopyPutsTheLatestRollWithItsPoolVerdictAndReadingOnTheClipboard)
{
    struct TCase
    {
        const char* Name;
        TFields Set;
        const char* From; // none: the window itself has the focus
        const char* Verdict;
    };
    const TCase Cases[] = {
        {"Roll has the focus", {2, 0, 2, 2, 1}, "btnRoll", "Success"},      // wiggles pair up
        {"the window has the focus", {2, 0, 0, 10, 1}, nullptr, "Failure"}, // two dice, ten wide
        {"an edit with nothing selected", {3, 1, 0, 2, 1}, "edtWiggle", nullptr},
    };
    ShowActive();
    for (const TCase& Case : Cases)
    {
        SetAll(Case.Set);
        QTest::mouseClick(RollButton(), Qt::LeftButton);
        const QString Line = Label("lblRoll")->text();
        ASSERT_TRUE(Line.endsWith(u' ')) << Line.toStdString();
        const QString Expected = ExpectedCopy(Case.Set);
        if (Case.Verdict)
        {
            EXPECT_TRUE(Expected.contains(Line.chopped(1) + QStringLiteral(" \u2014 ") +
                                          QString::fromLatin1(Case.Verdict) + u','))
                << Expected.toStdString();
        }
        QWidget* Target = Window.get();
        if (Case.From)
        {
            Target = Control(Case.From);
            Focus(Target);
            if (auto* Edit = qobject_cast<QLineEdit*>(Target))
                Edit->deselect();
        }
        else
        {
            QApplication::focusWidget()->clearFocus();
            ASSERT_EQ(QApplication::focusWidget(), nullptr);
        }
        Clipboard().setText(QStringLiteral("before"));
        QTest::keyClick(Target, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard().text(), Expected) << Case.Name;
        EXPECT_EQ(Label("lblRoll")->text(), Line) << Case.Name << ": copying rolls nothing";
    }

    // An edit with a selection copies that, not the result.
    QLineEdit* Difficulty = Edit("edtDifficulty");
    Set("edtDifficulty", 10);
    Focus(Difficulty);
    Difficulty->selectAll();
    QTest::keyClick(Difficulty, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().text(), QStringLiteral("10"));

    // Part of the line, selected with the mouse, is copied as it is.
    QLabel* Line = Label("lblRoll");
    const QString Whole = Line->text();
    const int Middle = Line->height() / 2;
    QTest::mousePress(Line, Qt::LeftButton, Qt::NoModifier, QPoint(1, Middle));
    QTest::mouseMove(Line, QPoint(Line->width() / 2, Middle));
    QTest::mouseRelease(Line, Qt::LeftButton, Qt::NoModifier, QPoint(Line->width() / 2, Middle));
    ASSERT_TRUE(Line->hasSelectedText());
    const QString Selected = Line->selectedText();
    EXPECT_TRUE(Whole.startsWith(Selected) && Selected.size() < Whole.size())
        << Selected.toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().text(), Selected);

    // A roll refused as too large leaves the latest result to copy, with
    // the pool it was rolled from.
    const QString Latest = ExpectedCopy(Cases[2].Set);
    Set("edtHard", 9);
    QTest::mouseClick(RollButton(), Qt::LeftButton);
    ASSERT_EQ(Shown, std::vector<QString>{QStringLiteral("Too Large.")});
    Focus(RollButton());
    QTest::keyClick(RollButton(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().text(), Latest);
}

// The result strip's menu, opened on the line as a right click opens it.
TEST_F(TDesktopKeys, TheResultStripOffersCopyOnceThereIsAResult)
{
    ShowActive();
    QLabel* Line = Label("lblRoll");
    const auto OpenMenu = [&]
    {
        QContextMenuEvent Event(QContextMenuEvent::Mouse, Line->rect().center(),
                                Line->mapToGlobal(Line->rect().center()));
        QApplication::sendEvent(Line, &Event);
    };
    struct TSeen
    {
        QStringList Texts;
        bool CopyEnabled = false;
    };
    // Opens the menu, notes what it offers, then takes its first enabled
    // entry with the keyboard, or closes it when there is none.
    const auto UseMenu = [&]
    {
        std::optional<TSeen> Seen;
        WhileModal(OpenMenu,
                   [&](QWidget*)
                   {
                       auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                       if (!Menu)
                           return;
                       Seen.emplace();
                       for (const QAction* Action : Menu->actions())
                       {
                           Seen->Texts << Action->text();
                           Seen->CopyEnabled |= Action->text() == u"&Copy" && Action->isEnabled();
                       }
                       if (Seen->CopyEnabled)
                       {
                           QTest::keyClick(Menu, Qt::Key_Down);
                           QTest::keyClick(Menu, Qt::Key_Return);
                       }
                       else
                           QTest::keyClick(Menu, Qt::Key_Escape);
                   });
        // The offscreen platform gives the activation back to no window
        // when a popup closes, where a window manager gives it back.
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        return Seen;
    };

    Clipboard().setText(QStringLiteral("before"));
    const std::optional<TSeen> Before = UseMenu();
    ASSERT_TRUE(Before) << "the menu opens before the first roll";
    EXPECT_EQ(Before->Texts,
              (QStringList{QStringLiteral("&Copy"), QStringLiteral("Chance &Table"),
                           QStringLiteral("Chance by &Dice"), QStringLiteral("Roll Sh&apes"),
                           QStringLiteral("Co&mpare Pools"), QStringLiteral("Roll &History"),
                           QStringLiteral("Saved &Pools"), QStringLiteral("&Settling")}));
    EXPECT_FALSE(Before->CopyEnabled) << "nothing to copy yet";
    Focus(RollButton());
    QTest::keyClick(RollButton(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard().text(), QStringLiteral("before")) << "nor by key";

    QTest::mouseClick(RollButton(), Qt::LeftButton);
    const std::optional<TSeen> After = UseMenu();
    ASSERT_TRUE(After);
    EXPECT_EQ(After->Texts, Before->Texts) << "the strip's menu also on a line to select from";
    EXPECT_TRUE(After->CopyEnabled);
    EXPECT_EQ(Clipboard().text(), ExpectedCopy(Positions()));
}

// The menu button at the top right, after the designed controls: F10, its
// own Alt+M and Space on it open a menu of every window and action with its
// key, on its first entry; Enter there runs the entry.
TEST_F(TDesktopKeys, TheMenuListsEveryWindowAndActionWithItsKey)
{
    ShowActive();
    auto* Button = Control<QPushButton>("btnMenu");
    EXPECT_EQ(Button->geometry(), QRect(438, 8, 75, 25));
    EXPECT_EQ(Button->text(), QStringLiteral("&Menu"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Button)->text(QAccessible::Name),
              QStringLiteral("Main menu"));
    EXPECT_FALSE(Button->autoDefault()) << "Enter still rolls";
    struct TOpen
    {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* From;
    };
    const TOpen Opens[] = {
        {"F10 on Roll", Qt::Key_F10, Qt::NoModifier, "btnRoll"},
        {"F10 in a field", Qt::Key_F10, Qt::NoModifier, "edtWidth"},
        {"Alt+M", Qt::Key_M, Qt::AltModifier, "edtDice"},
        {"Space on the button", Qt::Key_Space, Qt::NoModifier, "btnMenu"},
    };
    const std::vector<std::pair<QString, QKeySequence>> Entries{
        {QStringLiteral("Chance &Table"), QKeySequence(Qt::Key_F2)},
        {QStringLiteral("Chance by &Dice"), QKeySequence(Qt::Key_F6)},
        {QStringLiteral("Roll Sh&apes"), QKeySequence(Qt::Key_F7)},
        {QStringLiteral("Co&mpare Pools"), QKeySequence(Qt::Key_F8)},
        {QStringLiteral("Roll &History"), QKeySequence(Qt::CTRL | Qt::Key_H)},
        {QStringLiteral("Saved &Pools"), QKeySequence(Qt::Key_F3)},
        {QStringLiteral("&Settling"), QKeySequence(Qt::Key_F4)},
        {QStringLiteral("T&ype a Roll..."), QKeySequence(Qt::CTRL | Qt::Key_T)},
        {QStringLiteral("&Copy"), QKeySequence(QKeySequence::Copy)},
        {QStringLiteral("Say &Estimate"), QKeySequence(Qt::Key_F5)},
        {QStringLiteral("&Keep Pool..."), QKeySequence(Qt::CTRL | Qt::Key_D)},
        {QStringLiteral("Zoom &In"), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {QStringLiteral("Zoom &Out"), QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {QStringLiteral("&Normal Size"), QKeySequence(Qt::CTRL | Qt::Key_0)},
        {QStringLiteral("Keep Co&unting"), QKeySequence()},
        {QStringLiteral("He&lp"), QKeySequence(Qt::Key_F1)},
        {QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const TOpen& Open : Opens)
    {
        SCOPED_TRACE(Open.Name);
        Focus(Control(Open.From));
        std::vector<std::pair<QString, QKeySequence>> Listed;
        const QAction* Active = nullptr;
        const QAction* First = nullptr;
        WhileModal([&] { QTest::keyClick(Control(Open.From), Open.Key, Open.Modifiers); },
                   [&](QWidget*)
                   {
                       auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                       ASSERT_NE(Menu, nullptr) << "no menu came up";
                       EXPECT_EQ(Menu->objectName(), QStringLiteral("mnuMain"));
                       EXPECT_TRUE(QTest::qWaitFor([&] { return Menu->activeAction(); }));
                       Active = Menu->activeAction();
                       for (const QAction* Action : Menu->actions())
                           if (!Action->isSeparator())
                           {
                               First = First ? First : Action;
                               Listed.emplace_back(Action->text(), Action->shortcut());
                           }
                       QTest::keyClick(Menu, Qt::Key_Escape);
                   });
        EXPECT_EQ(Listed, Entries);
        EXPECT_EQ(Active, First) << "the menu starts on its first entry";
        Window->activateWindow();
        ASSERT_TRUE(WaitActive(Window.get()));
    }

    // Down to the roll history and Enter opens it.
    WhileModal([&] { QTest::keyClick(RollButton(), Qt::Key_F10); },
               [&](QWidget*)
               {
                   auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                   ASSERT_NE(Menu, nullptr);
                   ASSERT_TRUE(QTest::qWaitFor([&] { return Menu->activeAction(); }));
                   // Past the Chance by Dice, the Roll Shapes and Compare Pools.
                   for (int Entry = 0; Entry < 4; ++Entry)
                       QTest::keyClick(Menu, Qt::Key_Down);
                   QTest::keyClick(Menu, Qt::Key_Return);
               });
    auto* History = Window->findChild<QWidget*>(QStringLiteral("frmRollHistory"));
    ASSERT_NE(History, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return History->isVisible(); }));
    EXPECT_TRUE(Shown.empty());
}

// As the close box does: a close event, in which FormClose stops the timer
// and ends the worker; and, the last window closed, the application's event
// loop ends with the code the program returns, 0.
TEST_F(TDesktopKeys, QuitAndCloseKeysCloseTheWindowAsItsCloseBoxDoes)
{
    struct TCase
    {
        const char* Name;
        Qt::Key Key;
        const char* From;
    };
    const TCase Cases[] = {
        {"Ctrl+Q on Roll", Qt::Key_Q, "btnRoll"},
        {"Ctrl+W on Roll", Qt::Key_W, "btnRoll"},
        {"Ctrl+Q in an edit", Qt::Key_Q, "edtDice"},
        {"Ctrl+W in an edit", Qt::Key_W, "edtHard"},
    };
    for (const TCase& Case : Cases)
    {
        MakeWindow();
        ShowActive();
        ASSERT_TRUE(QTest::qWaitFor([&] { return WorkerTrials() > 0; }, kWorkerPatienceMs))
            << "worker running";
        ASSERT_EQ(IdleThreadsOnceSettled(1), 1) << IdleThreadStates();
        Focus(Control(Case.From));
        TCloseCounter Closes;
        Window->installEventFilter(&Closes);
        // The key is pressed from the application's own event loop, as in
        // the program; a key that does not close ends the loop with 1.
        QTimer Press, GiveUp;
        Press.setSingleShot(true);
        GiveUp.setSingleShot(true);
        QObject::connect(&Press, &QTimer::timeout,
                         [&]
                         { QTest::keyClick(Control(Case.From), Case.Key, Qt::ControlModifier); });
        QObject::connect(&GiveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        Press.start(0);
        GiveUp.start(10'000);
        EXPECT_EQ(QApplication::exec(), 0) << Case.Name;
        EXPECT_EQ(Closes.Count, 1) << Case.Name;
        EXPECT_FALSE(Window->isVisible()) << Case.Name;
        EXPECT_FALSE(Control<QTimer>("tmrDisplay")->isActive()) << Case.Name;
        EXPECT_EQ(IdleThreadsOnceSettled(0), 0)
            << Case.Name << ": the worker has ended: " << IdleThreadStates();
    }
    EXPECT_TRUE(Shown.empty());
}

// The box runs a nested event loop, so the estimate goes on behind it.
TEST_F(TDesktopKeys, F1OpensTheHelpBoxAndEnterOrEscapeClosesIt)
{
    struct TCase
    {
        const char* From;
        Qt::Key CloseKey;
    };
    const TCase Cases[] = {
        {"btnRoll", Qt::Key_Escape},
        {"btnRoll", Qt::Key_Return},
        {"edtDice", Qt::Key_Enter},
        {"edtWidth", Qt::Key_Escape},
    };
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+$"))
                    .match(QString::fromUtf8(kApplicationVersion))
                    .hasMatch())
        << "the build passes its project version: " << kApplicationVersion;
    ShowActive();
    KeepCounting(); // so that the worker has something to go on with
    auto* Timer = Control<QTimer>("tmrDisplay");
    for (const TCase& Case : Cases)
    {
        Focus(Control(Case.From));
        QString Title, Text;
        int TicksWhileOpen = 0;
        bool WorkerWentOn = false, LeftOpen = false;
        WhileModal([&] { QTest::keyClick(Control(Case.From), Qt::Key_F1); },
                   [&](QWidget* Modal)
                   {
                       auto* Box = qobject_cast<THelpBox*>(Modal);
                       if (!Box)
                           return;
                       Title = Box->windowTitle();
                       Text = Box->text();
                       QSignalSpy Ticks(Timer, &QTimer::timeout);
                       const std::int64_t TrialsAtOpen = WorkerTrials();
                       const bool Ticked = QTest::qWaitFor([&] { return Ticks.count() >= 2; });
                       TicksWhileOpen = Ticked ? Ticks.count() : 0;
                       WorkerWentOn = QTest::qWaitFor([&] { return WorkerTrials() > TrialsAtOpen; },
                                                      kWorkerPatienceMs);
                       // Ends the box should the key not close it.
                       QTimer::singleShot(5'000, Box,
                                          [&LeftOpen, Box]
                                          {
                                              LeftOpen = true;
                                              Box->reject();
                                          });
                       ASSERT_TRUE(QTest::qWaitForWindowActive(Box));
                       QTest::keyClick(QApplication::focusWidget(), Case.CloseKey);
                   });
        EXPECT_EQ(Title, QStringLiteral("Vorlane Dice Roller")) << Case.From;
        EXPECT_TRUE(Text.startsWith(QStringLiteral("Vorlane Dice Roller, version ") +
                                    QString::fromUtf8(kApplicationVersion)))
            << Text.toStdString();
        for (const char* Named :
             {"Enter: roll", "Alt+letter:", ": copy the result", ": open the Chance Table",
              ": open the roll history", ": save the roll history", ": close the window",
              "kept until this window closes"})
            EXPECT_TRUE(Text.contains(QString::fromLatin1(Named))) << Named;
        // Each number as its field explains it.
        for (const char* Labelled : kLabelNames)
        {
            const QString Meaning = Label(Labelled)->text().remove(u'&') + QStringLiteral(": ") +
                                    Label(Labelled)->toolTip();
            EXPECT_TRUE(Text.contains(Meaning)) << Meaning.toStdString();
        }
        EXPECT_GE(TicksWhileOpen, 2) << Case.From << ": the timer went on";
        EXPECT_TRUE(WorkerWentOn) << Case.From;
        EXPECT_FALSE(LeftOpen) << Case.From << " closed by key " << Case.CloseKey;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(Window->isVisible()) << "closing the box leaves the window";
        EXPECT_TRUE(Label("lblRoll")->text().isEmpty()) << "Enter in the box rolls nothing";
        // The offscreen platform gives the activation back to no window.
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
    EXPECT_TRUE(Shown.empty());
}

// The help's keys are read off the actions that have them. Pressed as the
// help lists it, each key runs the action whose line it is: the help and the
// keys cannot disagree, whatever keys the platform gives the actions.
TEST_F(TDesktopKeys, EveryKeyTheHelpListsRunsWhatItSays)
{
    ShowActive();
    QString Text;
    WhileModal([&] { QTest::keyClick(RollButton(), Qt::Key_F1); },
               [&](QWidget* Modal)
               {
                   if (auto* Box = qobject_cast<THelpBox*>(Modal))
                   {
                       Text = Box->text();
                       Box->accept();
                   }
               });
    ASSERT_FALSE(Text.isEmpty());

    std::vector<std::pair<QKeySequence, QString>> Listed; // a key and what the help says it does
    for (const QString& Line : Text.split(u'\n'))
    {
        const qsizetype Colon = Line.indexOf(QStringLiteral(": "));
        if (Colon < 0)
            continue;
        for (const QString& Name : Line.left(Colon).split(QStringLiteral(" or ")))
        {
            // Only names that read back as themselves are keys ("Alt+letter"
            // and the field names are not).
            const QKeySequence Key = QKeySequence::fromString(Name, QKeySequence::NativeText);
            if (!Key.isEmpty() && Key.toString(QKeySequence::NativeText) == Name)
                Listed.emplace_back(Key, Line.mid(Colon + 2));
        }
    }
    ASSERT_GE(Listed.size(), 7u) << Text.toStdString();

    for (const auto& [Key, Does] : Listed)
    {
        const std::string Name = Key.toString(QKeySequence::NativeText).toStdString();
        SCOPED_TRACE(Name);
        MakeWindow();
        ShowActive();
        if (Key == QKeySequence(Qt::Key_Enter))
        {
            EXPECT_TRUE(Does.startsWith(QStringLiteral("roll")));
            QTest::keyClick(Edit("edtDice"), Qt::Key_Enter);
            EXPECT_FALSE(Label("lblRoll")->text().isEmpty());
            continue;
        }
        QTest::keyClick(RollButton(), Qt::Key_Return); // a result, so that Copy has one
        if (Key == QKeySequence(Qt::SHIFT | Qt::Key_Enter))
        {
            // On a second window's table: the roll's pool is set, and the
            // keyboard stays (SecondWindowKeysTest.cpp has all three).
            const TFields Rolled = Positions();
            SetAll({5, 0, 0, 4, 7});
            QTest::keySequence(Window.get(), QKeySequence(Qt::CTRL | Qt::Key_H));
            auto* History = Window->findChild<QWidget*>(QStringLiteral("frmRollHistory"));
            ASSERT_NE(History, nullptr);
            ASSERT_TRUE(WaitActive(History));
            QTest::keySequence(QApplication::focusWidget(), Key);
            EXPECT_EQ(Positions(), Rolled) << Does.toStdString();
            EXPECT_EQ(QApplication::activeWindow(), History);
            continue;
        }
        QAction* Runs = nullptr;
        for (QAction* Action : Window->actions())
            if (Action->shortcuts().contains(Key))
                Runs = Action;
        if (!Runs)
        {
            // The history's own keys: its window takes them from where the
            // help does.
            QTest::keySequence(Window.get(), QKeySequence(Qt::CTRL | Qt::Key_H));
            QWidget* History = Window->findChild<QWidget*>(QStringLiteral("frmRollHistory"));
            ASSERT_NE(History, nullptr) << "no window takes " << Name;
            for (QAction* Action : History->actions())
                if (Action->shortcuts().contains(Key))
                    Runs = Action;
            ASSERT_NE(Runs, nullptr) << "no action of either window has " << Name;
            EXPECT_TRUE(Does.startsWith(QStringLiteral("save the roll history")) &&
                        Runs->text().contains(QStringLiteral("Save")))
                << Does.toStdString();
            continue; // pressing it opens a file dialog, which RollHistoryWindowTest drives
        }
        EXPECT_EQ(Runs->whatsThis(), Does);
        QSignalSpy Ran(Runs, &QAction::triggered);
        // The help, the name of a pool to keep and a roll to type in come up
        // in modal boxes.
        if (Does == u"this help." || Does.startsWith(QStringLiteral("keep the current pool")) ||
            Does.startsWith(QStringLiteral("type in a roll")))
            WhileModal([&] { QTest::keySequence(Window.get(), Key); },
                       [](QWidget* Modal)
                       {
                           if (auto* Box = qobject_cast<QDialog*>(Modal))
                               Box->reject();
                       });
        else if (Does.startsWith(QStringLiteral("open the menu")))
            WhileModal([&] { QTest::keySequence(Window.get(), Key); },
                       [](QWidget*)
                       {
                           auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           ASSERT_NE(Menu, nullptr) << "no menu came up";
                           Menu->close();
                       });
        else
            QTest::keySequence(Window.get(), Key);
        EXPECT_EQ(Ran.count(), 1);
    }
}

} // namespace
} // namespace vorlane
