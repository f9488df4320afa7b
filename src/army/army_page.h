#pragma once

#include "army/army_file.h"
#include "common/record_page.h"

#include <array>
#include <memory>

class QComboBox;

namespace Ui {
class ArmyPage;
}

// The Army Editor page: its controls are the only copy of the army being
// edited.
class ArmyPage : public RecordPage<ArmyRecord> {
    Q_OBJECT

public:
    explicit ArmyPage(QWidget *parent = nullptr);
    ~ArmyPage() override;

    void ResetArmyPage() { resetPage(); }

    // No move-bonus terrain may be chosen twice; runs on the user's picks only.
    void MoveComboBox1Change(QComboBox *changed);

private:
    void makeControls() override;
    std::array<QComboBox *, 4> moveBonusBoxes() const;

    std::unique_ptr<Ui::ArmyPage> ui;
};
