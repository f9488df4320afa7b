/*
 * Builds the Site Editor page's controls and binds each one to its site field by name, with the
 * site layout telling the binder each field's kind.
 */
#include "site/site_page.h"

#include "ui_site_page.h"

SitePage::SitePage(QWidget *parent) : RecordPage(parent), ui(std::make_unique<Ui::SitePage>()) {}

SitePage::~SitePage() = default;

void SitePage::makeControls()
{
    ui->setupUi(this);
    // The value row binds both an up-down and its edit box to the one field.
    QList<FieldBinding> rows = {
        {"name", ui->SiteName},
        {"value", ui->SitePowerUD, ui->Edit2},
        {"power", ui->SitePower},
        {"canBeRazed", ui->CanBeRazed},
        {"operationalAnimation", ui->OperationalAnim},
        {"razedAnimation", ui->RazedAnim},
    };
    bindings.setUp(SiteFormat::Layout<FieldBinder, SiteRecord>, std::move(rows));
}
