#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// JSON text below what QJsonDocument offers.

// The first key an object of the JSON text holds twice, as a path from the
// top ("fields.strength", "[0].levels[1].xp"); QJsonDocument keeps the last
// silently. The text must be valid JSON.
std::optional<QString> RepeatedKey(QByteArrayView json);
