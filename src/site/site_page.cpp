#include "site/site_page.h"

#include "common/ansi_text.h"
#include "common/choice_boxes.h"
#include "common/stored_text.h"
#include "records/powers.h"
#include "ui_site_page.h"

using namespace vellgard;

SitePage::SitePage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::SitePage>())
{
    ui->setupUi(this);
    FillChoiceBox(ui->SitePower, PowerChoiceList);
    BindNumberEdits({{ui->SitePowerUD, ui->Edit2}});
    ui->SitePowerUD->setRange(SiteRange::value);
}

SitePage::~SitePage() = default;

void SitePage::ResetSitePage()
{
    showRecord(SiteRecord{});
}

void SitePage::showLoad(const RecordLoad<SiteRecord> &load)
{
    // A load that stopped short shows what it read; nothing on this page
    // depends on where it stopped.
    showRecord(load.record);
}

void SitePage::showRecord(const SiteRecord &site)
{
    ShowStoredText(ui->SiteName, FromAnsi(site.name));
    ui->SitePower->setCurrentIndex(PowerChoiceIndexOf(site.power));
    ui->SitePowerUD->setPosition(site.value);
    ui->CanBeRazed->setChecked(site.canBeRazed);
    ui->OperationalAnim->setChecked(site.operationalAnimation);
    ui->RazedAnim->setChecked(site.razedAnimation);
}

SiteRecord SitePage::record() const
{
    SiteRecord site;
    site.name = ToAnsi(ui->SiteName->text());
    site.power = PowerCodeOfChoice(ui->SitePower);
    site.value = ui->SitePowerUD->position();
    site.canBeRazed = ui->CanBeRazed->isChecked();
    site.operationalAnimation = ui->OperationalAnim->isChecked();
    site.razedAnimation = ui->RazedAnim->isChecked();
    return site;
}
