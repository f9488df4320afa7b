#pragma once

#include <QDir>

// A game folder with one finding or more in most files, of most sorts
// check reports: bytes the editor's save changes, a wrong record name, a
// number outside its range, links kept under another power, missing and
// found (case-blind) links of a spell and a hero, short and long files and
// a site's name file wrong and missing. test_record_toolkit writes its
// findings out.
void MakeCraftedFolder(const QDir &game);
