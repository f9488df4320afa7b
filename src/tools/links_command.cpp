/*
 * Implements the links command. LinksIn collects each record's references while scanning the
 * folder and records unreadable files in a status. LinkMap indexes those links by source and by
 * target and fixes the order records are printed in. PrintListing and PrintDot each build a
 * LinkMap over the same vector, holding pointers into it, which stay valid because the vector does
 * not change after LinksIn. ListLinks returns 2 for an unreadable folder or record, otherwise 1
 * when any link is missing, otherwise 0.
 */
#include "tools/commands.h"

#include "mod/mod_scan.h"
#include "mod/utf8_text.h"
#include "tools/console.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// One reference: a record's field naming another record in its folder.
struct Link {
    QString from;
    QString field;
    QString to; // the record file found, or the path it would have
    bool missing;
};

// Every reference of the records under the folder, as the scan finds them.
std::vector<Link> LinksIn(const QString &folder, int &status)
{
    std::vector<Link> links;
    ScanFolder(folder, [&](ScannedRecord &&record) {
        // An unread record's first finding is printed and status becomes 2, which ListLinks keeps
        // over the 1 for missing links; the record's links are still taken.
        if (!record.read) {
            PrintPathError(record.path, record.findings.front().message);
            status = 2;
        }
        for (RecordLink &link : record.links)
            links.push_back({record.path, std::move(link.field), std::move(link.target), link.missing});
    });
    return links;
}

// The links by record, both ways, and the records in the order they first
// take part in a link: sources in the walk's order, then the records only
// linked to, missing ones last.
struct LinkMap {
    explicit LinkMap(const std::vector<Link> &links);

    QStringList records;
    // Targets some link marks missing, used to flag those records in both outputs.
    QSet<QString> missing;
    // Pointers into the vector given to the constructor; the map must not outlive it.
    QHash<QString, std::vector<const Link *>> outgoing;
    QHash<QString, std::vector<const Link *>> incoming;
};

LinkMap::LinkMap(const std::vector<Link> &links)
{
    for (const Link &link : links) {
        // A source is listed the first time it appears, so sources keep the scan's order.
        if (!outgoing.contains(link.from))
            records << link.from;
        outgoing[link.from].push_back(&link);
    }
    QStringList targets;
    QStringList missingTargets;
    for (const Link &link : links) {
        // A target is listed once, and only if it is not already a source or an earlier target.
        // For example, links A->B and C->A give A, C, then B.
        if (!outgoing.contains(link.to) && !incoming.contains(link.to))
            (link.missing ? missingTargets : targets) << link.to;
        incoming[link.to].push_back(&link);
        if (link.missing)
            missing.insert(link.to);
    }
    targets.sort();
    missingTargets.sort();
    records << targets << missingTargets;
}

QString MissingMark(bool missing)
{
    return missing ? QStringLiteral(" (missing)") : QString();
}

void PrintListing(const std::vector<Link> &links)
{
    const LinkMap map(links);
    for (const QString &record : map.records) {
        PrintLine(PrintablePath(record) + MissingMark(map.missing.contains(record)));
        // Outgoing lines show field then target; incoming lines show source then field.
        for (const Link *link : map.outgoing.value(record))
            PrintLine(
                QStringLiteral("  %1 -> %2%3").arg(link->field, PrintablePath(link->to), MissingMark(link->missing)));
        for (const Link *link : map.incoming.value(record))
            PrintLine(QStringLiteral("  <- %1 %2").arg(PrintablePath(link->from), link->field));
    }
    // For example, three links with one missing print "3 links, 1 to a missing record".
    PrintLine(QStringLiteral("%1 %2, %3 to a missing record")
                  .arg(links.size())
                  .arg(links.size() == 1 ? QStringLiteral("link") : QStringLiteral("links"))
                  .arg(std::count_if(links.begin(), links.end(), [](const Link &link) { return link.missing; })));
}

// A Graphviz identifier or label in quotes.
QString DotQuoted(const QString &text)
{
    // Only double quotes are escaped, in the text that PrintablePath returns.
    return QLatin1Char('"') + PrintablePath(text).replace(QLatin1Char('"'), QStringLiteral("\\\"")) + QLatin1Char('"');
}

void PrintDot(const std::vector<Link> &links)
{
    const LinkMap map(links);
    PrintLine(QStringLiteral("digraph links {"));
    PrintLine(QStringLiteral("    node [shape=box];"));
    // Nodes follow LinkMap's order, with missing ones dashed and red; edges follow in the links'
    // own order, labelled by field.
    for (const QString &record : map.records)
        PrintLine(QStringLiteral("    %1%2;")
                      .arg(DotQuoted(record),
                           map.missing.contains(record) ? QStringLiteral(" [style=dashed, color=red]") : QString()));
    for (const Link &link : links)
        PrintLine(QStringLiteral("    %1 -> %2 [label=%3];")
                      .arg(DotQuoted(link.from), DotQuoted(link.to), DotQuoted(link.field)));
    PrintLine(QStringLiteral("}"));
}

} // namespace

int ListLinks(const QString &folder, bool dot)
{
    if (!IsReadableFolder(folder))
        return 2;
    int status = 0;
    const std::vector<Link> links = LinksIn(QDir::cleanPath(folder), status);
    if (dot)
        PrintDot(links);
    else
        PrintListing(links);
    // A missing link raises the status to 1 only when no record failed to read.
    if (status == 0 && std::any_of(links.begin(), links.end(), [](const Link &link) { return link.missing; }))
        status = 1;
    return status;
}
