#pragma once

#include "site/site_file.h"

#include <QWidget>

#include <memory>

namespace Ui {
class SitePage;
}

// The Site Editor page: its controls are the only copy of the site being
// edited.
class SitePage : public QWidget {
    Q_OBJECT

public:
    explicit SitePage(QWidget *parent = nullptr);
    ~SitePage() override;

    void ResetSitePage();
    void showLoad(const vellgard::RecordLoad<SiteRecord> &load);
    void showRecord(const SiteRecord &site);
    SiteRecord record() const;

private:
    std::unique_ptr<Ui::SitePage> ui;
};
