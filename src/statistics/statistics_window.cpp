/*
 * Builds the common parts of the statistics windows and keeps count of how far their grid is
 * filled. Write_Row places each result below the last one and lets the grid grow, while Clear_Rows
 * sets the count back so that the next result starts at the top. Work started by a button or a
 * linked cell goes through Run, which turns a failure into a message.
 */
#include "statistics/statistics_window.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "shell/progress.h"
#include "shell/text_id.h"

#include <QRegularExpression>

namespace tavik::statistics {
namespace {

/// A line for each word, or for each two words of a long heading.
QString With_Line_Breaks(QString heading)
{
    // Matches only where two more words follow, so it takes four words or more: "a b c d e" breaks
    // once, before "c". Shorter headings break at each space, and between a small Latin letter and
    // a Hangul syllable. The space stays before the break, so removing the breaks gives the
    // heading back unchanged.
    static const QRegularExpression two_words(R"((\S+ \S+ )(?=\S+ \S))");
    static const QRegularExpression one_word(R"(( (?=\S)|[a-z](?=[가-힣])))");
    return heading.replace(heading.contains(two_words) ? two_words : one_word, "\\1\n");
}

} // namespace

Statistics_Window::Statistics_Window(const QString& name, const QString& caption, const QString& icon,
                                     Grid_Rows rows)
    : Child_Window(name, caption, icon), m_grid(new Grid("VSFlexGrid1", this)), m_rows(rows)
{
    m_grid->Set_Rows(rows.at_first);
}

void Statistics_Window::Clear_Rows()
{
    const int rows = m_grid->Rows();
    m_grid->Clear_Data();
    m_grid->Set_Rows(rows);
    m_written_rows = 0;
}

// With one heading row, four rows written and one kept below, the text goes to row 5 and the grid
// needs 5 + 1 + 1 = 7 rows. The larger count wins, so a longer grid stays as it is.
int Statistics_Window::Write_Row(const QStringList& texts)
{
    const int row = Row_After_Written();
    m_grid->Set_Rows(std::max(m_grid->Rows(), row + 1 + m_rows.kept_below));
    m_grid->Set_Row(row, texts);
    ++m_written_rows;
    return row;
}

QWidget* Statistics_Window::Top_Panel(const std::vector<Layout_Item>& choices,
                                      const std::vector<QWidget*>& buttons)
{
    QBoxLayout* row = Row_Of(choices);
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    // Items of different heights would otherwise not share a lower edge.
    for (int item = 0; item < row->count(); ++item)
        row->itemAt(item)->setAlignment(Qt::AlignBottom);
    return Panel({}, row);
}

QWidget* Statistics_Window::Group(const QString& name, QLayout* content)
{
    content->setSizeConstraint(QLayout::SetMinAndMaxSize);
    return Group_Of(name, content);
}

QPushButton* Statistics_Window::Query_Button(const QString& caption, std::function<void()> query)
{
    QPushButton* button = Make_Main_Button("SSCommand1", caption, "search");
    On_Click(button, Site::Statistics, [query = std::move(query)] { Run(query); });
    return button;
}

QPushButton* Statistics_Window::Excel_Button(const QString& name, const QString& caption,
                                             std::function<void()> work)
{
    QPushButton* button = Make_Button(name, caption, "workbook");
    On_Click(button, Site::Statistics, [work = std::move(work)] { Run(work); });
    return button;
}

void Statistics_Window::Run(const std::function<void()>& work)
{
    // The hourglass ends with this block, so the message below appears under the normal pointer.
    const bool has_worked = Guard(Site::Statistics, [&] {
        const Busy_Pointer busy;
        work();
    });
    if (!has_worked)
        Complain(processing_error);
}

void Statistics_Window::Set_Compact_Headings(QStringList headings)
{
    // Starts from the window's own font, which stays unchanged, so a second call does not shrink
    // the grid further. From 9 points the grid gets 8, and English headings get 7.
    QFont smaller = font();
    smaller.setPointSize(smaller.pointSize() - 1);
    m_grid->setFont(smaller);

    std::ranges::transform(headings, headings.begin(), With_Line_Breaks);
    m_grid->Set_Headings(headings);
    if (g_Language == Language::English) // its words are the widest
        for (int column = 0; column < m_grid->Columns(); ++column)
            m_grid->Set_Font_Size(0, column, smaller.pointSize() - 1);
}

void Statistics_Window::Align_Right(int first_column, int last_column)
{
    for (int column = first_column; column <= last_column; ++column)
        m_grid->Set_Alignment(column, Qt::AlignRight);
}

void Statistics_Window::On_Link(int column, const std::function<void(int row)>& follow)
{
    constexpr int code_column = 1;
    // Mouse and keyboard share one handler, and each connection keeps its own copy of `follow`.
    // The connections end with the window.
    for (const auto signal : {&Grid::Cell_Clicked, &Grid::Cell_Activated})
        connect(m_grid, signal, this, [this, column, follow](int row, int clicked_column) {
            // The empty rows kept below the results have no code, so they lead nowhere.
            if (clicked_column == column && !m_grid->Text(row, code_column).isEmpty())
                Run([&] { follow(row); });
        });
}

// The size derives from the grid's font, so Set_Compact_Headings, which changes that font, belongs
// before this.
void Statistics_Window::Show_As_Link(int row, int column)
{
    constexpr Colour link{0xA8540F};
    m_grid->Set_Fore_Colour(row, column, link);
    m_grid->Set_Font_Size(row, column, m_grid->font().pointSize() - 1);
}

QString Figure_Text(std::optional<double> figure)
{
    return figure ? Number_Text(*figure) : QString();
}

} // namespace tavik::statistics
