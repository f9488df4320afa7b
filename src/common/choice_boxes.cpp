#include "common/choice_boxes.h"

#include "common/ansi_text.h"
#include "common/modal_dialogs.h"
#include "common/up_down.h"
#include "records/powers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStandardItemModel>

using namespace vellgard;

namespace {

// A list opens this many entries high, and scrolls beyond.
constexpr int kListRows = 8;

// What steps a closed list from one entry to another; Alt with an arrow
// opens it instead.
bool IsListStep(const QEvent &event)
{
    if (event.type() == QEvent::Wheel)
        return true;
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(event);
    if (key.modifiers() & Qt::AltModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

// A list steps over the entries that are not enabled; the terrains the other
// lists hold are disabled for the length of one step, while the opened list
// offers them all.
class HeldMoveBonusSkipper final : public QObject {
public:
    explicit HeldMoveBonusSkipper(const std::array<QComboBox *, 4> &boxes) : QObject(boxes[0]), boxes(boxes)
    {
        for (QComboBox *box : boxes)
            box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (stepping || !IsListStep(*event))
            return false;
        auto *stepped = static_cast<QComboBox *>(watched);
        const QScopedValueRollback steppingNow(stepping, true);
        const QList<QStandardItem *> held = heldByOthers(stepped);
        for (QStandardItem *entry : held)
            entry->setEnabled(false);
        QCoreApplication::sendEvent(stepped, event);
        for (QStandardItem *entry : held)
            entry->setEnabled(true);
        return true;
    }

private:
    QList<QStandardItem *> heldByOthers(const QComboBox *stepped) const
    {
        const auto *entries = static_cast<const QStandardItemModel *>(stepped->model());
        QList<QStandardItem *> held;
        for (const QComboBox *other : boxes) {
            // "None" may stand in any number of lists.
            if (other != stepped && other->currentIndex() > 0)
                held.append(entries->item(other->currentIndex()));
        }
        return held;
    }

    std::array<QComboBox *, 4> boxes;
    bool stepping = false;
};

} // namespace

void FillChoiceBox(QComboBox *box, ChoiceList items)
{
    box->setMaxVisibleItems(kListRows);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string_view item : items)
        texts.append(FromAnsi(item));
    box->clear();
    // All at once: the box announces one insertion instead of one per item.
    box->addItems(texts);
}

void UseButtonFaceBackground(QLineEdit *edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    edit->setPalette(palette);
}

void BindNumberEdits(const QList<std::pair<UpDown *, QLineEdit *>> &pairs)
{
    for (const auto &[upDown, edit] : pairs) {
        UseButtonFaceBackground(edit);
        upDown->setBuddy(edit);
    }
}

int PowerChoiceIndexOf(int powerCode)
{
    int index = 0;
    SelectByText(PowerChoiceList, PowerNameOf(powerCode), index);
    return index;
}

void MoveBonusRule(QWidget *parent, const std::array<QComboBox *, 4> &moveBonusBoxes, QComboBox *changed)
{
    std::array<int, MoveBonusTerrainList.size()> chosenCount{};
    for (const QComboBox *box : moveBonusBoxes)
        if (box->currentIndex() >= 0)
            ++chosenCount[static_cast<std::size_t>(box->currentIndex())];
    // "None" (index 0) may stand in any number of lists.
    for (std::size_t terrain = 1; terrain < chosenCount.size(); ++terrain) {
        if (chosenCount[terrain] > 1) {
            ShowMessage(parent,
                        QCoreApplication::translate("MoveBonusRule", "You cannot select the same move bonus twice!"));
            changed->setCurrentIndex(0);
        }
    }
}

void StepPastHeldMoveBonuses(const std::array<QComboBox *, 4> &moveBonusBoxes)
{
    new HeldMoveBonusSkipper(moveBonusBoxes);
}
