// SPDX-License-Identifier: MIT
#pragma once
// What the window tests share: a real window whose error display records
// what it would have shown and whose worker stays in sight, and readers of
// its controls and of the worker's state.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include "ui/common/PoolFields.h"
#include "ui/controls/UpDown.h"
#include "ui/main/FieldControls.h"
#include "ui/main/unitVorlaneText.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace vorlane::uitest
{

// In the order of kPoolFields: Dice, Hard, Wiggle, Width, Difficulty.
using TFields = std::array<int, kPoolFieldCount>;

// One of the names of each field's controls, in the order of TFields.
constexpr std::array<const char*, kPoolFieldCount>
FieldControlNames(const char* TFieldControls::*Name)
{
    std::array<const char*, kPoolFieldCount> Names{};
    for (std::size_t Index = 0; Index < kPoolFieldCount; ++Index)
        Names[Index] = kFieldControls[Index].*Name;
    return Names;
}

// The edits, spin controls and labels in the order of TFields.
inline constexpr std::array<const char*, kPoolFieldCount> kEditNames =
    FieldControlNames(&TFieldControls::Edit);
inline constexpr std::array<const char*, kPoolFieldCount> kSpinNames =
    FieldControlNames(&TFieldControls::Spin);
inline constexpr std::array<const char*, kPoolFieldCount> kLabelNames =
    FieldControlNames(&TFieldControls::Label);

// The designed controls: First, each field's edit, spin control and label,
// then Last.
inline std::vector<const char*> DesignedNames(std::initializer_list<const char*> First,
                                              std::initializer_list<const char*> Last)
{
    std::vector<const char*> Names(First);
    for (const TFieldControls& Controls : kFieldControls)
        Names.insert(Names.end(), {Controls.Edit, Controls.Spin, Controls.Label});
    Names.insert(Names.end(), Last);
    return Names;
}

// How long a test may wait for the worker: at idle priority on a busy
// machine it can be kept off the processor for seconds.
inline constexpr int kWorkerPatienceMs = 30'000;

inline TFields FieldsOf(const TPoolParameters& Parameters)
{
    TFields Fields{};
    for (std::size_t Index = 0; Index < kPoolFieldCount; ++Index)
        Fields[Index] = kPoolFields[Index].Of(Parameters);
    return Fields;
}

inline TPoolParameters ParametersOf(const TFields& Fields)
{
    TPoolParameters Parameters;
    for (std::size_t Index = 0; Index < kPoolFieldCount; ++Index)
        Parameters.*kPoolFields[Index].Member = Fields[Index];
    return Parameters;
}

// Threads of this process in the idle scheduling class. Nothing but the
// estimator worker runs there, so this counts the workers alive, whether or
// not a window still knows of them. -1 where it cannot be seen.
inline int IdleThreads()
{
#if defined(__linux__)
    int Count = 0;
    std::error_code Error;
    for (const auto& Task : std::filesystem::directory_iterator("/proc/self/task", Error))
        if (sched_getscheduler(std::stoi(Task.path().filename().string())) == SCHED_IDLE)
            ++Count;
    return Error ? -1 : Count;
#else
    return -1;
#endif
}

// Each thread of this process in the idle class, as "TID STATE memory|no
// memory" (STATE as in /proc's stat: R running or ready, S asleep...); a
// thread whose memory is gone is past its end, in the kernel's own exit.
inline std::string IdleThreadStates()
{
    std::string States;
#if defined(__linux__)
    std::error_code Error;
    for (const auto& Task : std::filesystem::directory_iterator("/proc/self/task", Error))
    {
        const std::string Tid = Task.path().filename().string();
        if (sched_getscheduler(std::stoi(Tid)) != SCHED_IDLE)
            continue;
        std::ifstream Stat(Task.path() / "stat");
        std::string Line;
        std::getline(Stat, Line);
        const std::size_t Name = Line.rfind(')');
        const char State =
            Name == std::string::npos || Name + 2 >= Line.size() ? '?' : Line[Name + 2];
        std::ifstream Status(Task.path() / "status");
        bool Memory = false;
        while (std::getline(Status, Line))
            Memory = Memory || Line.rfind("VmSize:", 0) == 0;
        States += Tid + ' ' + State + (Memory ? " memory; " : " no memory; ");
    }
#endif
    return States;
}

// IdleThreads once no more than Expected are listed, or once
// kWorkerPatienceMs have passed. A join returns as soon as the thread has
// given up its memory, and the kernel lists the thread until it has finished
// the rest of its exit, for which a thread of the idle class may wait long on
// a busy machine, as an ordinary user cannot lift it out of that class. A
// thread left running never leaves the list.
inline int IdleThreadsOnceSettled(int Expected)
{
    QElapsedTimer Waited;
    Waited.start();
    int Count = IdleThreads();
    while (Count > Expected && Waited.elapsed() < kWorkerPatienceMs)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Count = IdleThreads();
    }
    return Count;
}

// Runs Open, which brings up a modal box or a menu and returns once it is
// closed, and meanwhile Inside, from the box's own event loop, with the modal
// widget (none for a menu, or when nothing came up).
inline void WhileModal(const std::function<void()>& Open,
                       const std::function<void(QWidget*)>& Inside)
{
    bool Ran = false;
    QTimer Meanwhile; // on the stack: gone with this call if nothing came up
    Meanwhile.setSingleShot(true);
    QObject::connect(&Meanwhile, &QTimer::timeout,
                     [&]
                     {
                         Ran = true;
                         Inside(QApplication::activeModalWidget());
                     });
    Meanwhile.start(0);
    Open();
    EXPECT_TRUE(Ran) << "nothing came up";
}

// Opens Target's context menu as a right click does and, from the
// menu's own event loop, takes the entry Text with the keyboard. Returns
// the menu's entries, none when no menu came up.
inline std::optional<QStringList> TakeFromMenu(QWidget* Target, const QString& Text)
{
    std::optional<QStringList> Entries;
    QTimer Meanwhile; // on the stack: gone with this call if nothing came up
    Meanwhile.setSingleShot(true);
    QObject::connect(&Meanwhile, &QTimer::timeout,
                     [&]
                     {
                         auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!Menu)
                             return;
                         Entries.emplace();
                         QAction* Wanted = nullptr;
                         for (QAction* Action : Menu->actions())
                         {
                             *Entries << Action->text();
                             if (Action->text() == Text && Action->isEnabled())
                                 Wanted = Action;
                         }
                         if (!Wanted)
                         {
                             QTest::keyClick(Menu, Qt::Key_Escape);
                             return;
                         }
                         Menu->setActiveAction(Wanted);
                         QTest::keyClick(Menu, Qt::Key_Return);
                     });
    Meanwhile.start(0);
    const QPoint Centre = Target->rect().center();
    QContextMenuEvent Event(QContextMenuEvent::Mouse, Centre, Target->mapToGlobal(Centre));
    QApplication::sendEvent(Target, &Event);
    return Entries;
}

class TWindowFixture : public ::testing::Test
{
protected:
    TWindowFixture() { MakeWindow(); }

    // A new window in place of the current one, which is destroyed first.
    void MakeWindow(TRollerFactory Factory = MakeRollerThread)
    {
        Window.reset();
        Worker = nullptr;
        Window = std::make_unique<TfrmVorlaneText>(
            [this](QWidget* Parent, const QString& Text)
            {
                // From FormCreate the window is still being made; the
                // history and the saved pools show their own errors.
                EXPECT_TRUE(Parent->objectName() == QStringLiteral("frmVorlaneText") ||
                            Parent->objectName() == QStringLiteral("frmRollHistory") ||
                            Parent->objectName() == QStringLiteral("frmSavedPools"))
                    << Parent->objectName().toStdString();
                Shown.push_back(Text);
            },
            [this, Factory](TRollerThread::TLock& Lock, TPoolParameters First,
                            std::string Separator)
            {
                std::unique_ptr<TRollerThread> Made = Factory(Lock, First, std::move(Separator));
                Worker = Made.get();
                return Made;
            });
    }

    template <typename T = QWidget> T* Control(const char* Name) const
    {
        auto* Found = Window->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }
    QLineEdit* Edit(const char* Name) const { return Control<QLineEdit>(Name); }
    TUpDown* Spin(const char* Name) const { return Control<TUpDown>(Name); }
    QLabel* Label(const char* Name) const { return Control<QLabel>(Name); }
    QPushButton* RollButton() const { return Control<QPushButton>("btnRoll"); }

    void ShowActive()
    {
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    void Focus(QWidget* Widget)
    {
        Widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Widget->hasFocus(); }));
    }

    // Writes a parameter the way the program writes an edit.
    void Set(const char* EditName, int Value) { Edit(EditName)->setText(QString::number(Value)); }

    // Writes all five, Hard and Wiggle emptied first so that no step on the
    // way overfills the pool and makes the dice give way.
    void SetAll(const TFields& Fields)
    {
        Set("edtHard", 0);
        Set("edtWiggle", 0);
        for (std::size_t Index = 0; Index < Fields.size(); ++Index)
            Set(kEditNames[Index], Fields[Index]);
    }

    TFields Positions() const
    {
        TFields Fields{};
        for (std::size_t Index = 0; Index < Fields.size(); ++Index)
            Fields[Index] = Spin(kSpinNames[Index])->position();
        return Fields;
    }

    // The worker's guarded state, read as the window reads it: under its lock.
    template <typename TRead> auto ReadWorker(TRead Read) const
    {
        std::unique_lock Held(Worker->Lock);
        return Read(*Worker, Held);
    }
    std::int64_t WorkerTrials() const
    {
        return ReadWorker([](const TRollerThread& Read, const TRollerThread::TGuard& Held)
                          { return Read.Trials(Held); });
    }
    std::string WorkerText() const
    {
        return ReadWorker([](const TRollerThread& Read, const TRollerThread::TGuard& Held)
                          { return Read.EstimateText(Held); });
    }
    // The estimate's tooltip as a reader gets it: asked for by a tooltip
    // event over the label.
    QString EstimateTip() const
    {
        QLabel* Estimate = Label("lblEstimate");
        const QPoint Inside(1, 1);
        QHelpEvent Asked(QEvent::ToolTip, Inside, Estimate->mapToGlobal(Inside));
        QCoreApplication::sendEvent(Estimate, &Asked);
        const QString Tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return Tip;
    }

    // The set the window handed over last.
    TFields HandedOver() const { return FieldsOf(Worker->LatestParameters()); }

    std::vector<QString> Shown;
    // The window's worker, from FormCreate until FormClose frees it.
    TRollerThread* Worker = nullptr;
    std::unique_ptr<TfrmVorlaneText> Window;
};

} // namespace vorlane::uitest
