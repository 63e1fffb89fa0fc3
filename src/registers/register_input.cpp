/*
 * Wraps either a text input or a date input behind one interface that shows a stored value, clears
 * it for a new row and returns what to store. The field's form decides in the constructor which
 * one is made, and the other pointer stays null, so the methods test m_text to choose.
 */
#include "registers/register_input.h"

#include "platform/clock.h"
#include "platform/inputs.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "shell/text_helpers.h"
#include "trip/trip_key.h"

namespace tavik::registers {
namespace {

using Form = Register_Field::Form;

constexpr int last_short_year = 2029;
constexpr int gap_before_unit = 6;

/// Stands for a stored text that is no date.
QDate Zero_Date()
{
    return Ymd_To_Date({});
}

QDate Stored_Date(const QString& text, Form form)
{
    QDate date = form == Form::Yyyymmdd ? Ymd_To_Date(text) : Day_Date(text);
    // A short date can land in the wrong century: 2030 becomes 1930, while 2029 stays.
    if (form == Form::Yymmdd && date.year() > last_short_year)
        date = date.addYears(-100);
    return date.isValid() ? date : Zero_Date();
}

} // namespace

Register_Input::Register_Input(Register_Field field) : m_field(std::move(field))
{
    if (m_field.form == Form::Text) {
        m_text = Named<QLineEdit>(Element_Name("TDBTxt_Car", m_field.element));
        return;
    }
    m_date = new Date_Input("TDBDate1");
    m_date->setDisplayFormat("MM/dd/yyyy");
    m_date->setMinimumDate(Zero_Date());
}

QWidget* Register_Input::Widget() const
{
    return m_text ? static_cast<QWidget*>(m_text) : m_date;
}

// Makes a new row, and a new unit label if there is a unit, on each call.
QLayout* Register_Input::Layout() const
{
    QBoxLayout* row = Row_Of({Grows(Widget())});
    row->setSpacing(gap_before_unit);
    if (!m_field.unit.isEmpty())
        row->addWidget(Make_Label("Label2_1", m_field.unit));
    return row;
}

void Register_Input::Show(const Value& stored) const
{
    // Null and unreadable differ for a date: Null shows today, a text that is no date shows
    // Zero_Date.
    if (m_text)
        Show_Text(stored.Is_Null() ? m_field.for_null : stored.Text());
    else
        m_date->Set_Date(stored.Is_Null() ? Today() : Stored_Date(stored.Text(), m_field.form));
}

void Register_Input::Clear() const
{
    if (m_text)
        Show_Text(m_field.initial);
    else
        m_date->Set_Date(Today());
}

QString Register_Input::Entered() const
{
    // Only exactly one blank is replaced; an empty input is returned empty.
    if (m_text)
        return m_text->text() == u" " ? m_field.for_blank : m_text->text();
    // Takes in digits that were typed but not yet committed.
    m_date->interpretText();
    return m_field.form == Form::Yyyymmdd ? m_date->Yyyymmdd() : m_date->Yymmdd();
}

void Register_Input::Show_Text(const QString& text) const
{
    // An imported value may be longer than what can be typed; saving the row must not cut it.
    if (m_field.max_length > 0)
        m_text->setMaxLength(std::max(m_field.max_length, static_cast<int>(text.size())));
    // The limit is set first because QLineEdit cuts text to it. With a limit of 10, a stored text
    // of 15 raises it to 15, and the next short one brings it back to 10.
    m_text->setText(text);
}

} // namespace tavik::registers
