#pragma once

#include "statistics/choices.h"

#include <QComboBox>

// The combo boxes of the statistics. They take typed text too, and it is the text that counts.

namespace tavik::statistics {

/// The entry that restricts nothing.
inline const QString all_entry = "ALL";

/// Shows its first entry.
QComboBox* Make_Choice_Box(const QString& name, const QStringList& entries = {});

/// Leaves the box's text empty.
void Fill_Month_List(QComboBox& box);
void Fill_Route_List(QComboBox& box);
/// Nothing for all routes.
std::optional<QString> Chosen_Route(const QComboBox& box);

QString Criterion_Text(Criterion criterion);
QComboBox* Make_Sort_Box(const std::vector<Criterion>& criteria);
/// Nothing when the text is none of the box's entries.
std::optional<Criterion> Chosen_Criterion(const QComboBox& box);

} // namespace tavik::statistics
