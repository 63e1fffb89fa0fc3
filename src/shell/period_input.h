#pragma once

#include "platform/inputs.h"
#include "strings/common.h"
#include "trip/trip_key.h"

#include <optional>

class QLayout;

namespace tavik {

/// The two date inputs of a period: elements 0 and 1 of a control array.
struct Period_Input {
    explicit Period_Input(const QString& array = "TDBDate1");

    /// Both inputs side by side.
    QLayout* Layout() const;
    /// As entered, which may be reversed.
    Period Days() const;
    /// Nothing, after telling the user `refusal`, when the period is reversed.
    std::optional<Period> Checked(Text_Id refusal = Text::Period_Reversed) const;

    Date_Input* first;
    Date_Input* last;
};

} // namespace tavik
