#pragma once

#include "common/record_page.h"
#include "spell/spell_file.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDown;

namespace Ui {
class SpellPage;
}

// The Spell Editor page: its controls are the only copy of the spell being
// edited. A slot's summon row is shown exactly while its power is
// "Summon Army".
class SpellPage : public RecordPage<SpellRecord> {
    Q_OBJECT

public:
    explicit SpellPage(QWidget *parent = nullptr);
    ~SpellPage() override;

    // The remembered army path that the army picker starts from and stores
    // into, shared with the Army Editor page; not owned.
    void useArmyLastFile(QString *entry) { armyLastFile = entry; }

    // New leaves the description as it is.
    void ResetSpellPage() { resetPage(); }
    void resetPage() override;
    void showRecord(const SpellRecord &spell) override;
    SpellRecord record() const override;

    // Shows or hides the summon row of slot 1..4; a hidden row names no army
    // but keeps its summon value.
    void SetSummonRow(int slot, bool shown);

    // Bring a slot's summon row in line with that slot's power on this page,
    // whichever list raised them. Run on the user's picks only.
    void SpellPower1Change();
    void SpellPower2Change();
    void SpellPower3Change();
    void SpellPower4Change();

    // The army picker shared by the four "..." buttons: the chosen army
    // goes into the name box of the slot whose button was clicked.
    void SummonBtn1Click(const QPushButton *clicked);

private:
    struct SummonRow {
        QLabel *armyLabel;
        QLineEdit *army;
        QPushButton *pickArmy;
        QLabel *valueLabel;
        QLineEdit *valueEdit;
        UpDown *value;
    };

    struct SlotControls {
        QComboBox *power;
        SummonRow summon;
    };

    void makeControls() override;
    void bringSummonRowInLine(int slot);
    void bringSummonRowsInLine();
    std::array<SlotControls, 4> slotControls() const;

    std::unique_ptr<Ui::SpellPage> ui;
    // Until a window shares its army entry, the page remembers its own.
    QString ownArmyLastFile;
    QString *armyLastFile = &ownArmyLastFile;
};
