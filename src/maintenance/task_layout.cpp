/*
 * Builds the common look of a task window: cards with picture, heading, note and inputs, centred
 * above the buttons. Task_Card makes a card, Captioned_Pair and Period_Pair make rows to put into
 * it, and Task_Layout places the finished cards with the action and exit buttons. Registered_Codes
 * reads a table's codes through g_Cls_DB, in the form that Make_Code_Box takes for its list.
 */
#include "maintenance/task_layout.h"

#include "shell/controls.h"
#include "shell/style.h"
#include "store/cls_db.h"
#include "strings/common.h"

#include <QComboBox>

namespace tavik::maintenance {
namespace {

constexpr int card_width = 640;
constexpr int card_margin = 24;
constexpr int card_spacing = 18;
constexpr int caption_spacing = 4;
constexpr int picture_size = 48;

// Hands the same layout back, so the spacing can be set inside a nested call.
QLayout* Spaced(int spacing, QLayout* layout)
{
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

QGroupBox* Task_Card(const QString& icon, QLabel* heading, const QString& note,
                     const std::vector<Layout_Item>& inputs)
{
    auto* picture = new QLabel;
    picture->setPixmap(Load_Icon(icon).pixmap(picture_size));
    picture->setAlignment(Qt::AlignTop);
    heading->setProperty("heading", true);
    QLabel* explanation = Make_Label("Note", note);
    explanation->setWordWrap(true);

    std::vector<Layout_Item> rows{
        Row_Of({picture, Grows(Spaced(caption_spacing, Column_Of({heading, explanation})))})};
    rows.insert(rows.end(), inputs.begin(), inputs.end());
    QGroupBox* card = Panel({}, Spaced(card_spacing, Column_Of(rows)));
    card->layout()->setContentsMargins(card_margin, card_margin, card_margin, card_margin);
    // The fixed width keeps a long note from widening the card; the note wraps, and the stretches
    // in Task_Layout take up the rest of the window.
    card->setFixedWidth(card_width);
    return card;
}

QLayout* Task_Layout(const std::vector<Layout_Item>& cards, QWidget* action, QWidget* exit)
{
    // The leading stretch pushes both buttons to the right edge below the cards.
    QLayout* task = Column_Of({Column_Of(cards), Row_Of({Stretch{}, action, exit})});
    return Column_Of({Stretch{}, Row_Of({Stretch{}, task, Stretch{}}), Grows(Stretch{}, 2)});
}

QLayout* Captioned_Pair(QLabel* left_caption, QWidget* left, QLabel* right_caption, QWidget* right)
{
    return Row_Of({Grows(Spaced(caption_spacing, Column_Of({left_caption, left}))),
                   Grows(Spaced(caption_spacing, Column_Of({right_caption, right})))});
}

QLayout* Period_Pair(const Period_Input& period)
{
    return Captioned_Pair(Make_Label("Label1_0", Text::Operation_Beginning_Date), period.first,
                          Make_Label("Label1_1", Text::Operation_Ending_Date), period.last);
}

QComboBox* Make_Code_Box(const QString& name, const QStringList& codes)
{
    auto* box = Named<QComboBox>(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr); // it would turn a half-typed code into another, and "all" into "ALL"
    box->addItems(codes);
    // Qt selects the first item added to an empty box by itself; -1 undoes that, so the box starts
    // without a code.
    box->setCurrentIndex(-1);
    return box;
}

QStringList Registered_Codes(const QString& table)
{
    QStringList codes;
    // The table name becomes part of the SQL text, since a name cannot be a bound parameter.
    // Callers must pass the name of a table that has a D_F1 field.
    for (const Row& row : g_Cls_DB->DB_RSet_D_D("SELECT D_F1 FROM " + table + " ORDER BY D_F1"))
        codes << row.At(0).Text();
    return codes;
}

} // namespace tavik::maintenance
