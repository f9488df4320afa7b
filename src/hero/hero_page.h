#pragma once

#include "common/record_page.h"
#include "hero/hero_file.h"

#include <array>
#include <memory>

class QComboBox;
class THeroForm;

namespace Ui {
class HeroPage;
}

// The Hero Editor page: its controls are the only copy of the hero's own
// fields; the level table keeps the hero's ten levels.
class HeroPage : public RecordPage<HeroRecord> {
    Q_OBJECT

public:
    explicit HeroPage(QWidget *parent = nullptr);
    ~HeroPage() override;

    // The level table that holds the levels of the hero this page shows;
    // given before the page shows or gives a hero.
    void setLevelTable(THeroForm *table) { levelTable = table; }

    // New values on the page and in all ten levels.
    void ResetHeroPage() { resetPage(); }
    void showRecord(const HeroRecord &hero) override;
    HeroRecord record() const override;
    // A level's field ("levels[2].xp") shows the level table at its level.
    void focusField(const QString &field) override;

    // No move-bonus terrain may be chosen twice; runs on the user's picks only.
    void HeroMove1Change(QComboBox *changed);
    // Shows the level table until the user closes it.
    void Button1Click();

protected:
    // "Advanced Properties" is the page's default button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void makeControls() override;
    std::array<QComboBox *, 4> moveBonusBoxes() const;

    std::unique_ptr<Ui::HeroPage> ui;
    THeroForm *levelTable = nullptr;
};
