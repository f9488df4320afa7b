#include "common/choice_boxes.h"

#include "common/ansi_text.h"
#include "common/modal_dialogs.h"
#include "common/up_down.h"
#include "records/powers.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vellgard;

namespace {

// A list opens this many entries high, and scrolls beyond.
constexpr int kListRows = 8;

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

int PowerCodeOfChoice(const QComboBox *box)
{
    return PowerCodeOf(ToAnsi(box->currentText()));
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
            ShowMessage(parent, QStringLiteral("You cannot select the same move bonus twice!"));
            changed->setCurrentIndex(0);
        }
    }
}
