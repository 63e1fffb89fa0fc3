#pragma once

#include "platform/value.h"

class QLayout;
class QLineEdit;
class QWidget;

namespace tavik {
class Date_Input;
}

namespace tavik::registers {

/// How a register window edits one field.
struct Register_Field {
    enum class Form { Text, Yyyymmdd, Yymmdd };

    int number; ///< D_F<number>
    int label;  ///< its element of `Label1`
    QString caption;
    int element = 0;    ///< its element of `TDBTxt_Car`, for a text
    int max_length = 0; ///< 0 for any length
    QString initial;    ///< in a new row
    QString for_null;
    QString for_blank = " "; ///< what a single blank is stored as
    QString unit;
    Form form = Form::Text;
};

/// The input of one field. Its widget belongs to the window that takes its `Layout`.
class Register_Input {
public:
    explicit Register_Input(Register_Field field);

    const Register_Field& Field() const { return m_field; }
    QWidget* Widget() const;
    /// The input with its unit.
    QLayout* Layout() const;

    void Show(const Value& stored) const;
    void Clear() const;
    /// In the form in which it is stored.
    QString Entered() const;

private:
    void Show_Text(const QString& text) const;

    Register_Field m_field;
    QLineEdit* m_text = nullptr;
    Date_Input* m_date = nullptr;
};

} // namespace tavik::registers
