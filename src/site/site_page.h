#pragma once

#include "common/record_page.h"
#include "site/site_file.h"

#include <memory>

namespace Ui {
class SitePage;
}

// The Site Editor page: its controls are the only copy of the site being
// edited.
class SitePage : public RecordPage<SiteRecord> {
    Q_OBJECT

public:
    explicit SitePage(QWidget *parent = nullptr);
    ~SitePage() override;

    void ResetSitePage() { resetPage(); }

private:
    void makeControls() override;

    std::unique_ptr<Ui::SitePage> ui;
};
