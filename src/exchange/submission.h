#pragma once

#include "exchange/submit_file.h"
#include "store/trips.h"

namespace tavik::exchange {

/// Writes the authority's files into the folders report/1, report/2, ..., 200 in each. A folder is emptied
/// when the run reaches it.
class Submission {
public:
    Submission(Database& db, QString business_number);

    /// Passes over a trip without its speeds. `progress` hears how many trips are done. Throws when it
    /// fails; the files finished by then stay.
    void Write(const std::vector<Trip_Summary>& trips, const std::function<void(int done)>& progress = {});

    /// Where the run stands: car, driver and day, two blanks, and the minute or second.
    QString Place() const;

private:
    void Write_Trip();
    Submit_File File_Of(const QString& registration);
    /// Distances that were never recorded must not reach the authority: a cell that is missing or no
    /// number, even without its mark, throws with the place at its first character.
    Minute_Values Read_Distances(const QString& series);
    void Store(const Submit_File& file, const std::function<void(const Submit_File::Sink&)>& write);

    Database& m_db;
    QString m_business_number;
    QString m_folder;
    int m_files = 0;
    Trip_Key m_trip;
    int m_position = 0;
};

} // namespace tavik::exchange
