#pragma once

#include "site/site_file.h"

#include <QByteArray>

// The 46 bytes a new site saved as RUINS.SIT holds.
QByteArray NewRuinsBytes();

// A site with every field away from its New value.
SiteRecord SampleSite();
