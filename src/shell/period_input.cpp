/*
 * Pairs two date inputs into a period and refuses a reversed one with a message.
 */
#include "shell/period_input.h"

#include "platform/dialogs.h"
#include "shell/controls.h"
#include "shell/layouts.h"

namespace tavik {

// "TDBDate1" names the inputs "TDBDate1_0" and "TDBDate1_1". They have no parent until `Layout()`
// is placed in a window.
Period_Input::Period_Input(const QString& array)
    : first(new Date_Input(Element_Name(array, 0))), last(new Date_Input(Element_Name(array, 1)))
{
}

QLayout* Period_Input::Layout() const
{
    return Row_Of({Grows(first), new QLabel("~"), Grows(last)});
}

Period Period_Input::Days() const
{
    return {first->Yymmdd(), last->Yymmdd()};
}

std::optional<Period> Period_Input::Checked(Text_Id refusal) const
{
    if (!Days().Is_Reversed())
        return Days();
    Tell(refusal);
    return std::nullopt;
}

} // namespace tavik
