// SPDX-License-Identifier: MIT
#include "ui/pools/SavedPoolsWindow.h"

#include <algorithm>
#include <functional>

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/common/DesktopActions.h"
#include "ui/controls/Announcement.h"
#include "ui/controls/TableGrid.h"
#include "ui/controls/WrappedLabel.h"
#include "ui/pools/SavedPoolsModel.h"

namespace vorlane
{

namespace
{

constexpr int kCellPadding = 8;       // each side of a number column's widest text
constexpr int kLeastLineColumns = 30; // a line's least width, in average characters
constexpr int kLeastNameColumns = 16; // the name column's width, in average characters,
constexpr int kMostNameColumns = 48;  // from a short name's to a long one's
constexpr int kRowsInSight = 12;      // as many pools shown, where the screen has room

// Gives a key as the platform shows it to its users; this form is for labels, tips and messages,
// not for storing.
QString KeyText(const QKeySequence& Key)
{
    return Key.toString(QKeySequence::NativeText);
}

} // namespace

TfrmSavedPools::TfrmSavedPools(const QString& Path, TErrorDisplay ErrorDisplay, QWidget* Owner,
                               TAskPoolName AskName, TConfirm Confirm)
    //: The window's title; "Saved" as in kept for later.
    : TSecondaryWindow(QStringLiteral("frmSavedPools"), tr("Saved Pools"), ErrorDisplay, Owner),
      FStore(Path), FErrorDisplay(std::move(ErrorDisplay)), FAskName(std::move(AskName)),
      FConfirm(std::move(Confirm))
{
    // Every label that shows a name or a path shows it as plain text: drawn
    // as rich text, a name "<img src=...>" from a shared file would have the
    // label read that file.
    lblProblem = new TWrappedLabel(kLeastLineColumns);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setTextFormat(Qt::PlainText);
    // The file's name can be copied from it, to find the file.
    lblProblem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblProblem->hide();

    FModel = new TSavedPoolsModel(this);
    grdPools = new TTableGrid;
    grdPools->setObjectName(QStringLiteral("grdPools"));
    grdPools->setAccessibleName(tr("Saved pools"));
    grdPools->setModel(FModel);
    grdPools->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPools->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPools->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPools->setTabKeyNavigation(false); // Tab goes on to the buttons
    grdPools->setWordWrap(false);
    grdPools->setCornerButtonEnabled(false);
    grdPools->verticalHeader()->hide();
    grdPools->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdPools->horizontalHeader()->setHighlightSections(false);
    SizeColumns();

    lblEmpty = new TWrappedLabel(kLeastLineColumns);
    lblEmpty->setText(
        //: The saved pools' window with none saved: %1 is the key that keeps a
        //: pool (Ctrl+D), %2 and %3 the first and the last key that set one
        //: (Ctrl+1, Ctrl+9).
        tr("No pools are saved yet.\n\nTo keep one, set its five numbers in the main window and "
           "press %1. It then appears here, and %2 to %3 in the main window set the first nine.")
            .arg(KeyText(KeepPoolKey()), KeyText(QuickPoolKey(0)),
                 KeyText(QuickPoolKey(kQuickPoolCount - 1))));
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    lblEmpty->setTextFormat(Qt::PlainText);
    lblEmpty->setAlignment(Qt::AlignCenter);
    lblEmpty->setMargin(12);
    FPages = new QStackedWidget;
    FPages->addWidget(grdPools);
    FPages->addWidget(lblEmpty);

    lblStatus = new TWrappedLabel(kLeastLineColumns);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);

    // Whatever fails, the list shows the file as it is afterwards.
    const auto Act = [this](std::function<void()> Action)
    {
        return [this, Action = std::move(Action)]
        {
            Guarded(
                [this, &Action]
                {
                    try
                    {
                        Action();
                    }
                    catch (...)
                    {
                        Reload();
                        throw;
                    }
                });
        };
    };
    //: The letters after "&" are unique in the window: Use This Pool,
    //: Rename, Remove, Bring Back, Move Up, Move Down (its "p"); and none is
    //: a letter of the main window's fields (N, H, W, R, D in English),
    //: which the player types there.
    actUse = new QAction(tr("&Use This Pool"), this);
    AddUseKeys(*grdPools, Act([this] { actUseExecute(); }), actUse);
    actRename = AddAction(*this, tr("R&ename..."), {QKeySequence(Qt::Key_F2)});
    // The Delete key alone: on X11 Qt's Delete is Ctrl+D as well, which
    // keeps a pool.
    actRemove = AddAction(*this, tr("Remo&ve"), {QKeySequence(Qt::Key_Delete)});
    //: Brings back the pool removed last: undoes the removal.
    actBringBack =
        AddAction(*this, tr("&Bring Back"), QKeySequence::keyBindings(QKeySequence::Undo));
    // U is Use This Pool's.
    actMoveUp = AddAction(*this, tr("Move U&p"), {QKeySequence(Qt::ALT | Qt::Key_Up)});
    actMoveDown = AddAction(*this, tr("Move D&own"), {QKeySequence(Qt::ALT | Qt::Key_Down)});
    grdPools->addActions({actUse, actRename, actRemove, actMoveUp, actMoveDown});
    grdPools->setContextMenuPolicy(Qt::ActionsContextMenu);

    const auto Button = [](QAction* Action, const char* Name)
    {
        auto* Made = new QPushButton(Action->text());
        Made->setObjectName(QString::fromLatin1(Name));
        // Outside a dialog a button takes only Space; Enter presses it as well.
        Made->setAutoDefault(true);
        if (!Action->shortcut().isEmpty())
            Made->setToolTip(KeyText(Action->shortcut()));
        connect(Made, &QPushButton::clicked, Action, &QAction::trigger);
        return Made;
    };
    btnUse = Button(actUse, "btnUse");
    btnRename = Button(actRename, "btnRename");
    btnRemove = Button(actRemove, "btnRemove");
    btnBringBack = Button(actBringBack, "btnBringBack");
    btnMoveUp = Button(actMoveUp, "btnMoveUp");
    btnMoveDown = Button(actMoveDown, "btnMoveDown");

    auto* Buttons = FButtons = new QVBoxLayout;
    for (QPushButton* Each : {btnUse, btnRename, btnRemove, btnBringBack})
        Buttons->addWidget(Each);
    Buttons->addStretch();
    Buttons->addWidget(btnMoveUp);
    Buttons->addWidget(btnMoveDown);
    auto* Middle = new QHBoxLayout;
    Middle->addWidget(FPages, 1);
    Middle->addLayout(Buttons);
    auto* Contents = new QWidget(this);
    auto* Layout = new QVBoxLayout(Contents);
    Layout->addWidget(lblProblem);
    Layout->addLayout(Middle, 1);
    Layout->addWidget(lblStatus);
    FAnnouncement = new TAnnouncement(Contents);
    setCentralWidget(Contents);

    connect(actRename, &QAction::triggered, this, Act([this] { actRenameExecute(); }));
    connect(actRemove, &QAction::triggered, this, Act([this] { actRemoveExecute(); }));
    connect(actBringBack, &QAction::triggered, this, Act([this] { actBringBackExecute(); }));
    connect(actMoveUp, &QAction::triggered, this, Act([this] { MoveCurrent(-1); }));
    connect(actMoveDown, &QAction::triggered, this, Act([this] { MoveCurrent(1); }));
    connect(grdPools->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdateActions(); });

    Guarded([this] { ShowPools(FStore.Read(), QString()); });
    FitContents();
    grdPools->setFocus();
}

void TfrmSavedPools::SizeColumns()
{
    QHeaderView& Header = *grdPools->horizontalHeader();
    const QFontMetrics Metrics(grdPools->font());
    int Numbers = 0;
    for (int Column = TSavedPoolsModel::kFirstFieldColumn; Column < TSavedPoolsModel::kColumnCount;
         ++Column)
    {
        const int Width =
            std::max(Metrics.horizontalAdvance(QStringLiteral("10")) + 2 * kCellPadding,
                     Header.sectionSizeHint(Column));
        Header.setSectionResizeMode(Column, QHeaderView::Fixed);
        Header.resizeSection(Column, Width);
        Numbers += Width;
    }
    // The name as wide as the names (FitContents), the last column taking
    // what a wider window leaves. In a window too narrow for the columns,
    // the table scrolls; a few rows show at the least.
    Header.setSectionResizeMode(TSavedPoolsModel::kNameColumn, QHeaderView::Fixed);
    Header.setStretchLastSection(true);
    const int Row = Metrics.height() + 6;
    grdPools->verticalHeader()->setDefaultSectionSize(Row);
    const int Frame = 2 * grdPools->frameWidth();
    const int ScrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grdPools->setMinimumSize(8 * Metrics.averageCharWidth() + Frame + ScrollBar,
                             Header.sizeHint().height() + 3 * Row + ScrollBar + Frame);
    FNumbersWidth = Numbers + Frame + ScrollBar;
    FWholeTable.setHeight(Header.sizeHint().height() + kRowsInSight * Row + Frame);
}

void TfrmSavedPools::FitContents()
{
    // Every column and button, and as many rows as the screen allows when
    // the window is placed.
    QWidget& Contents = *centralWidget();
    const QMargins Around = Contents.layout()->contentsMargins();
    const int Spacing = Contents.layout()->spacing();
    const QSize Buttons = FButtons->sizeHint();
    // The name column as wide as the longest name, from a few characters up
    // to a long name's.
    const QFontMetrics Metrics(grdPools->font());
    int Names = Metrics.averageCharWidth() * kLeastNameColumns;
    for (const TSavedPool& Saved : FModel->Pools())
        Names = std::max(Names, Metrics.horizontalAdvance(Saved.Name) + 2 * kCellPadding);
    Names = std::max(std::min(Names, Metrics.averageCharWidth() * kMostNameColumns),
                     grdPools->horizontalHeader()->sectionSizeHint(TSavedPoolsModel::kNameColumn));
    grdPools->horizontalHeader()->resizeSection(TSavedPoolsModel::kNameColumn, Names);
    FWholeTable.setWidth(Names + FNumbersWidth);
    const int Width = FWholeTable.width() + Spacing + Buttons.width();
    const int Status = lblStatus->heightForWidth(Width);
    resize(Width + Around.left() + Around.right(),
           Around.top() + std::max(FWholeTable.height(), Buttons.height()) + Spacing + Status +
               Around.bottom());
}

bool TfrmSavedPools::event(QEvent* Event)
{
    // Turning to the window shows what another window may have changed.
    if (Event->type() == QEvent::WindowActivate)
        Guarded([this] { Reload(); });
    // The base class gets each event, the activation included, once the list is up to date.
    return TSecondaryWindow::event(Event);
}

// Compares the whole reading, the pools and the problem text, with FShown. When nothing changed it
// leaves the table alone, so the current row and the scroll position stay as they are.
void TfrmSavedPools::Reload()
{
    const TPoolsRead Read = FStore.Read();
    if (Read == FShown)
        return;
    // Name and row are taken before ShowPools resets the model, which clears the current index. If
    // another window removed the pool at row 1, the one now at row 1 becomes current.
    ShowPools(Read, CurrentName(), CurrentRow());
}

// The one place that puts a list on screen: the constructor, Reload and, through ShowChanged, the
// changes all end here.
void TfrmSavedPools::ShowPools(const TPoolsRead& Read, const QString& Current, int Row)
{
    // Kept for Reload, which compares the next reading with it.
    FShown = Read;
    FModel->SetPools(Read.Pools);
    lblProblem->setText(Read.Problem);
    lblProblem->setVisible(!Read.Problem.isEmpty());
    FPages->setCurrentWidget(Read.Pools.isEmpty() ? static_cast<QWidget*>(lblEmpty) : grdPools);
    qsizetype Target = Current.isEmpty() ? -1 : IndexOfPool(Read.Pools, Current);
    // Without a name, or with one no longer listed, the row decides, held within the list: -1
    // becomes 0, and row 4 of four pools becomes 3. For an empty list the result is -1, and no row
    // is made current.
    if (Target < 0)
        Target = std::min<qsizetype>(std::max(Row, 0), Read.Pools.size() - 1);
    if (Target >= 0)
    {
        const QModelIndex Index = FModel->index(static_cast<int>(Target), 0);
        // ClearAndSelect with Rows highlights the whole row, not just the name's cell.
        grdPools->selectionModel()->setCurrentIndex(Index, QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
        grdPools->scrollTo(Index);
    }
    // currentChanged alone would not do: a model reset clears the selection without a signal, an
    // empty list sets no current row, and a longer list can allow Move Down while the current row
    // stays the same.
    UpdateActions();
}

void TfrmSavedPools::ShowChanged(const TPoolStore::TChanged& Changed, const QString& Current,
                                 int Row)
{
    // Only the pools are filled in, so Problem stays empty and ShowPools hides the problem line
    // after a change. The list is on screen before the notice is given.
    TPoolsRead Written;
    Written.Pools = Changed.Pools;
    ShowPools(Written, Current, Row);
    if (const QString Notice = Changed.Notice(); !Notice.isEmpty())
        FErrorDisplay(this, Notice);
}

// Returns a copy, which stays good when the model takes a new list. A pool's name has at least one
// character, so an empty string can stand for no current pool.
QString TfrmSavedPools::CurrentName() const
{
    const int Row = CurrentRow();
    return Row >= 0 ? FModel->Pool(Row).Name : QString();
}

int TfrmSavedPools::CurrentRow() const
{
    const QModelIndex Current = grdPools->currentIndex();
    return Current.isValid() && Current.row() < FModel->rowCount() ? Current.row() : -1;
}

// For three pools, row 0 allows Move Down but not Move Up, and row 2 the reverse; with no current
// row (-1) both are off. Bring Back depends on FRemoved instead of the row, so it works on an
// empty list too. Code that changes FRemoved must do so before this runs.
void TfrmSavedPools::UpdateActions()
{
    const int Row = CurrentRow();
    const int Count = FModel->rowCount();
    const std::pair<QAction*, bool> States[] = {
        {actUse, Row >= 0},    {actRename, Row >= 0},
        {actRemove, Row >= 0}, {actBringBack, !FRemoved.empty()},
        {actMoveUp, Row > 0},  {actMoveDown, Row >= 0 && Row < Count - 1},
    };
    for (const auto& [Action, Enabled] : States)
        Action->setEnabled(Enabled);
    const std::pair<QPushButton*, QAction*> Buttons[] = {
        {btnUse, actUse},       {btnRename, actRename},
        {btnRemove, actRemove}, {btnBringBack, actBringBack},
        {btnMoveUp, actMoveUp}, {btnMoveDown, actMoveDown},
    };
    // Runs after the actions have their new states, since it copies them.
    for (const auto& [Button, Action] : Buttons)
        Button->setEnabled(Action->isEnabled());
}

void TfrmSavedPools::Say(const QString& Text)
{
    lblStatus->setText(Text);
    FAnnouncement->Announce(Text);
}

// A double click comes here directly, whatever the state of actUse, hence the check for a current
// row. The pool passed on is a reference into the model's list, so a receiver that keeps it needs
// a copy.
void TfrmSavedPools::actUseExecute()
{
    if (const int Row = CurrentRow(); Row >= 0)
        emit PoolChosen(FModel->Pool(Row));
}

// From is copied before the box opens, so the pool meant stays the same whatever happens to the
// list meanwhile. The message fills in both names with one call of arg, so a name that itself
// contains "%2" appears as it was typed.
void TfrmSavedPools::actRenameExecute()
{
    const QString From = CurrentName();
    if (From.isEmpty())
        return;
    //: The title of the box that asks for a pool's new name.
    const std::optional<QString> Asked = FAskName(this, tr("Rename Pool"), From);
    if (!Asked)
        return;
    const QString To = TidyPoolName(*Asked);
    // An exact comparison of the tidied name: "  Sword " for "Sword" is no change, but "sword" for
    // "Sword" is, and goes on to the file.
    if (To == From)
        return;
    const std::optional<TPoolStore::TChanged> Changed = ChangeAskingToReplace(
        FStore, this, FConfirm,
        [&](QList<TSavedPool>& Pools, bool Replace) { RenamePool(Pools, From, To, Replace); });
    if (!Changed)
        return;
    // The new name finds the pool again, as the list no longer has the old one.
    ShowChanged(*Changed, To);
    //: Said when a pool was renamed: %1 its old name, %2 its new one.
    Say(tr("Renamed '%1' to '%2'.").arg(From, To));
}

void TfrmSavedPools::actRemoveExecute()
{
    const QString Name = CurrentName();
    if (Name.isEmpty())
        return;
    // Taken before the change, while the table still shows the pool.
    const int Row = CurrentRow();
    // Filled in by the change itself, from the list the store hands over; it stays empty if that
    // list no longer has the name.
    std::optional<TRemovedPool> Removed;
    const TPoolStore::TChanged Changed =
        FStore.Change([&](QList<TSavedPool>& Pools) { Removed = RemovePool(Pools, Name); });
    // Comes after Change has returned, so a change that throws leaves nothing to bring back, and
    // before ShowChanged, whose UpdateActions then enables Bring Back.
    if (Removed)
        FRemoved.push_back(*Removed);
    // With no name given, the row decides: removing the second of three pools makes the former
    // third current, and removing the last makes the one before it current.
    ShowChanged(Changed, QString(), Row);
    if (Removed)
        //: %1 is the pool's name, %2 the key that brings it back (Ctrl+Z).
        Say(tr("Removed '%1'. %2 brings it back.")
                .arg(Removed->Pool.Name, KeyText(actBringBack->shortcut())));
    else
        Say(tr("'%1' had been removed already, by another window.").arg(Name));
}

void TfrmSavedPools::actBringBackExecute()
{
    if (FRemoved.empty())
        return;
    // A copy, because it is still used after pop_back.
    const TRemovedPool Last = FRemoved.back();
    const std::optional<TPoolStore::TChanged> Changed =
        ChangeAskingToReplace(FStore, this, FConfirm,
                              [&](QList<TSavedPool>& Pools, bool Replace)
                              { KeepPool(Pools, Last.Pool, Replace, Last.At); });
    // The removed pool stays in FRemoved, so it can be brought back later; the same holds if the
    // change throws.
    if (!Changed)
        return;
    // Before ShowChanged, so that Bring Back is disabled once the last removal has been undone.
    FRemoved.pop_back();
    ShowChanged(*Changed, Last.Pool.Name);
    Say(tr("Brought back '%1'.").arg(Last.Pool.Name));
}

// Moves the current pool by Steps rows, -1 for up and 1 for down.
void TfrmSavedPools::MoveCurrent(int Steps)
{
    const QString Name = CurrentName();
    const int Target = CurrentRow() + Steps;
    // The name has to be checked as well as the range: with no current row, -1 + 1 gives 0, which
    // would pass as a row.
    if (Name.isEmpty() || Target < 0 || Target >= FModel->rowCount())
        return;
    const TPoolStore::TChanged Changed =
        FStore.Change([&](QList<TSavedPool>& Pools) { MovePool(Pools, Name, Steps); });
    // Makes the moved pool current at its new row, which the message then reads. The third of five
    // pools moved up is at row 1 afterwards and is announced as number 2 of 5.
    ShowChanged(Changed, Name);
    //: Said when a pool was moved: %1 its name, %2 its place in the list,
    //: %3 how many pools the list holds.
    Say(tr("'%1' is now number %2 of %3.")
            .arg(Name, QString::number(CurrentRow() + 1), QString::number(FModel->rowCount())));
}

} // namespace vorlane
