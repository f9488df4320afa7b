/*
 * Builds the 46 bytes a freshly saved ruins site should hold, and a sample site whose every field
 * differs from a new site's.
 */
#include "support/site_samples.h"

QByteArray NewRuinsBytes()
{
    QByteArray bytes(46, '\0');
    bytes.replace(16, 5, "RUINS");
    bytes.replace(42, 3, "\x01\x01\x01");
    return bytes;
}

SiteRecord SampleSite()
{
    SiteRecord site;
    site.name = "Dark Tow\xEAr";
    site.power = 21; // Production
    site.value = 200;
    site.canBeRazed = false;
    site.operationalAnimation = true;
    site.razedAnimation = false;
    return site;
}
