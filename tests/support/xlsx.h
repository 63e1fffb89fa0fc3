#pragma once

#include <QJsonObject>
#include <QStringList>

namespace tavik {

/// A workbook as openpyxl reads it. Worksheets count from 0, rows from 1.
///
/// A cell is spelled so that its type shows: a text as it is, a number as "#34.5", a date as
/// "@2024-03-01", a formula as "formula =1+1" and an empty cell as "".
class Xlsx {
public:
    explicit Xlsx(const QString& path);

    const QString& Path() const { return m_path; }
    QStringList Sheet_Names() const;
    /// The last row that has a value or a format.
    int Row_Count(int sheet = 0) const;
    /// The row's cells joined by "|", without the empty ones at its end.
    QString Row(int row, int sheet = 0) const;
    /// Every row from `first` on.
    QStringList Rows(int first = 1, int sheet = 0) const;
    QString Cell(const QString& address, int sheet = 0) const;

    /// Such as "Arial 10 bold fill=DDEBF7 border=LTRB center format=0.0". For the first 100 rows.
    QString Style(const QString& address, int sheet = 0) const;
    /// Such as "A1:D1", sorted.
    QStringList Merges(int sheet = 0) const;
    /// In characters, padding included.
    double Width(char column, int sheet = 0) const;
    QString Selected_Cell(int sheet = 0) const;
    /// Each as "col at B9: <name> <categories> <values>; ...".
    QStringList Charts(int sheet = 0) const;

private:
    QJsonValue Part(int sheet, const char* name) const;

    QString m_path;
    QJsonObject m_content;
};

/// The one workbook in `opened_files`, which is emptied. Throws, which fails the test, when there are none
/// or several. Keeps a copy under `name` in $TAVIK_SHOTS when a name is given.
Xlsx Take_Workbook(QStringList& opened_files, const QString& name = {});

} // namespace tavik
