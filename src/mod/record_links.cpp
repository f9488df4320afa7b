/*
 * Turns a record's logged fields into the links it makes to other record files in its folder, in
 * the layout's order, looking each target up through FolderFiles.
 */
#include "mod/record_links.h"

#include "common/ansi_text.h"
#include "mod/field_values.h"

using namespace vellgard;

std::vector<RecordLink> LinksOf(const QString &recordPath, const FieldLog &fields, FolderFiles &folderFiles)
{
    std::vector<RecordLink> links;
    for (const FieldEntry &field : fields) {
        // Skips fields that are not links, links not under their power, and texts that IsNoLink
        // takes as no link.
        if (field.shape != FieldShape::Link || !field.link.underItsPower || IsNoLink(field.text))
            continue;
        const QString folder = FolderOf(recordPath);
        const QString target = FromAnsi(field.text) + QLatin1Char('.') + QString::fromLatin1(field.link.extension);
        const auto found = folderFiles.Find(folder, target);
        // When the lookup fails, the target is the path the file would have, folder + "/" + name,
        // and the link is marked missing.
        links.push_back(
            {PathText(field.path), field.offset, found.value_or(folder + QLatin1Char('/') + target), !found});
    }
    return links;
}
