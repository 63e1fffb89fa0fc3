/*
 * Builds the named, preconfigured widgets that windows are put together from. The button makers
 * build on each other: main and exit buttons start as a plain button and add one trait. Layouts
 * later take ownership of what is returned here, as nothing is given a parent.
 */
#include "shell/controls.h"

#include "shell/style.h"
#include "strings/common.h"

namespace tavik {

QString Element_Name(const QString& array, int index)
{
    return array + '_' + QString::number(index);
}

QPushButton* Make_Button(const QString& name, const QString& caption, const QString& icon)
{
    auto* button = Named<QPushButton>(name, Load_Icon(icon), caption);
    button->setIconSize({18, 18});
    button->setAutoDefault(true); // Enter presses the button that has the focus
    return button;
}

QPushButton* Make_Main_Button(const QString& name, const QString& caption, const QString& icon)
{
    QPushButton* button = Make_Button(name, caption, icon);
    button->setProperty("main", true);
    return button;
}

QPushButton* Make_Exit_Button(const QString& name, QWidget* window)
{
    return Make_Exit_Button(name, window, Text::Exit);
}

QPushButton* Make_Exit_Button(const QString& name, QWidget* window, const QString& caption)
{
    QPushButton* button = Make_Button(name, caption, "close");
    // Uses the widget's own `close`, so the window's `closeEvent` runs as it does for the title
    // bar.
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
    return button;
}

QLabel* Make_Label(const QString& name, const QString& text)
{
    auto* label = Named<QLabel>(name, text);
    // By default a label guesses the format, and a text such as "<b>" could vanish as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* Make_Password_Input(const QString& name)
{
    auto* input = Named<QLineEdit>(name);
    input->setEchoMode(QLineEdit::Password);
    return input;
}

QLineEdit* Make_Read_Out(const QString& name)
{
    auto* field = Named<QLineEdit>(name);
    field->setReadOnly(true);
    // Read-only alone would still let the field take the focus; this also keeps it out of
    // `Order_Tabs` and `Focus_Within`.
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

QComboBox* Make_Editable_Box(const QString& name, const QStringList& entries)
{
    auto* box = Named<QComboBox>(name);
    box->setEditable(true);
    // Otherwise Enter would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr); // it would turn a new "10" into a listed "100", and "all" into "ALL"
    box->addItems(entries);
    return box;
}

void On_Click(QAbstractButton* button, Site site, std::function<void()> handler)
{
    On(button, &QAbstractButton::clicked, site, std::move(handler));
}

} // namespace tavik
