/*
 * Shows the engine's tape as a two-column list, keys beside the level 1 they left. The constructor
 * sets the list up; showTape then compares the engine's lines with shown_, the lines drawn last,
 * and removes, rewrites or adds rows from the first difference on. shown_ and the list's top-level
 * rows must keep the same number and order, because an index into one is used for the other.
 * showTape also leaves the text of a newly completed line in lineCompleted_.
 */
#include "tape_window.h"

#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QTreeWidget>
#include <algorithm>

#include "screen_reader.h"
#include "tape_text.h"
#include "twips.h"
#include "window_actions.h"

namespace zentavo::ui {
namespace {

// As high as the calculator's client area, and wide enough for a line of a few keys and a
// value of 15 digits.
constexpr TwipsSize kTapeSize{3600, 5730};

enum Column { kKeys, kLevel1 };

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Where the tape says it is and how it opens.
QString HowItOpens() {
    // The action must have at least one shortcut, or front() has nothing to return.
    const QKeySequence opening = ShortcutsOf(ActionOf(WindowAction::Tape)).front();
    return QStringLiteral(
               "Every step of the session, its keys and level 1 after them (%1, or "
               "the menu on the right button); Ctrl+C copies the values of the lines "
               "selected")
        .arg(opening.toString());
}

}  // namespace

TapeWindow::TapeWindow(QWidget& calculator, const PlatformAbilities& abilities)
    : ToolWindow(calculator, abilities, ToPixels(kTapeSize)), list_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("frmTape"));
    setWindowTitle(QStringLiteral("Tape"));
    list_->setObjectName(QStringLiteral("lstTape"));
    list_->setGeometry(rect());
    list_->setColumnCount(2);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(kKeys, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(kLevel1, QHeaderView::ResizeToContents);
    list_->setAccessibleName(windowTitle());
    list_->setToolTip(HowItOpens());
    list_->setAccessibleDescription(list_->toolTip());
    // Typed characters go on to the calculator, Ctrl+A too: the list selects all itself.
    auto* selectAll = new QAction(list_);
    selectAll->setShortcut(QKeySequence::SelectAll);
    // The shortcut works only while the list itself has the focus.
    selectAll->setShortcutContext(Qt::WidgetShortcut);
    connect(selectAll, &QAction::triggered, list_, &QTreeWidget::selectAll);
    list_->addAction(selectAll);
}

void TapeWindow::write(QTreeWidgetItem& row, const Tape& tape, const TapeLine& line) const {
    const TapeText text = catalogue::TextOf(tape, line);
    row.setText(kKeys, FromUtf8(text.keys));
    row.setText(kLevel1, FromUtf8(text.level1));
    row.setTextAlignment(kLevel1, Qt::AlignRight | Qt::AlignVCenter);
    const QPalette::ColorGroup group = line.standing ? QPalette::Active : QPalette::Disabled;
    for (const Column column : {kKeys, kLevel1}) {
        row.setForeground(column, palette().brush(group, QPalette::Text));
    }
    // Colour tells a screen reader nothing, so a line that no longer stands says so in words.
    row.setData(
        kKeys, Qt::AccessibleTextRole,
        line.standing ? row.text(kKeys) : QStringLiteral("Taken back: %1").arg(row.text(kKeys)));
}

// The lines before the tape's first are gone (the journal's oldest steps went); a first line
// that lost its oldest steps is written anew; after the lines that are the same, every row is.
void TapeWindow::showTape(const CalcEngine& engine) {
    const Tape tape = engine.tape();
    const std::vector<TapeLine> lines = tape.lines();
    // With neither line kept, a row of serials 3 to 5 is gone once the tape starts at 6, but not
    // while it starts at 5.
    const auto gone = [&](const TapeLine& row) {
        return lines.empty() || (row.kept != nullptr && lines.front().kept == nullptr) ||
               (row.kept == nullptr && lines.front().kept == nullptr &&
                row.lastSerial < lines.front().firstSerial);
    };
    while (!shown_.empty() && gone(shown_.front())) {
        // takeTopLevelItem gives up ownership of the row, so it is deleted here.
        delete list_->takeTopLevelItem(0);
        shown_.pop_front();
    }
    // With A, B, C shown and A, B, D on the tape this stops at 2: C's row goes and D's is added.
    std::size_t same = 0;
    while (same < shown_.size() && same < lines.size() && shown_[same].sameAs(lines[same])) {
        ++same;
    }
    // A first line that shrank from serials 1 to 4 to serials 3 to 4 is not gone, yet differs; its
    // equal last serial identifies it, and its row is reused.
    if (same == 0 && !shown_.empty() && !lines.empty() && shown_[0].kept == nullptr &&
        shown_[0].lastSerial == lines[0].lastSerial) {
        write(*list_->topLevelItem(0), tape, lines[0]);
        shown_[0] = lines[0];
        ++same;
    }
    while (shown_.size() > same) {
        delete list_->takeTopLevelItem(int(shown_.size()) - 1);
        shown_.pop_back();
    }
    for (std::size_t index = same; index < lines.size(); ++index) {
        // Constructing the row with the list as parent appends it, which keeps it level with
        // shown_.
        auto* row = new QTreeWidgetItem(list_);
        write(*row, tape, lines[index]);
        shown_.push_back(lines[index]);
    }
    lineCompleted_.reset();
    // Where rows were only removed, same equals the line count and no text is set. The first test
    // also keeps back() off an empty tape.
    if (same < lines.size() && lines.back().standing && lines.back().complete) {
        const QTreeWidgetItem& last = *list_->topLevelItem(list_->topLevelItemCount() - 1);
        lineCompleted_ = QStringLiteral("%1, %2").arg(
            last.text(kKeys), ScreenReader::levelText(last.text(kLevel1).toStdString()));
    }
    // The newest line in view, and where the arrow keys start from.
    if (list_->topLevelItemCount() > 0) {
        QTreeWidgetItem* newest = list_->topLevelItem(list_->topLevelItemCount() - 1);
        // NoUpdate moves the current row without touching what the user has selected.
        list_->setCurrentItem(newest, 0, QItemSelectionModel::NoUpdate);
        list_->scrollToItem(newest);
    }
}

// Gives the values in tape order, whatever order they were selected in, and an empty text when the
// list lacks the focus.
QString TapeWindow::selectedValues() const {
    if (!list_->hasFocus()) {
        return {};
    }
    QStringList values;
    for (int index = 0; index < list_->topLevelItemCount(); ++index) {
        const QTreeWidgetItem& row = *list_->topLevelItem(index);
        if (row.isSelected() && !row.text(kLevel1).isEmpty()) {
            values << row.text(kLevel1);
        }
    }
    return values.join(QLatin1Char('\n'));
}

}  // namespace zentavo::ui
