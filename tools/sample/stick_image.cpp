/*
 * Lays out a recording as the two files of a stick, a master block and a data image, for two
 * recorder models. Rxn_101 gathers hour blocks, sudden speed changes and per-second speeds into
 * lists, oldest first, and puts the newest of each into fixed regions. Rxn_210 instead appends one
 * 512-byte block for each running minute. Write_To saves either kind under the same file names.
 */
#include "sample/stick_image.h"

#include "platform/files.h"
#include "platform/numbers.h"

namespace tavik {
namespace {

constexpr qsizetype size_101 = 0x200200;
constexpr qsizetype least_size_210 = 6000 * qsizetype{512};
constexpr int least_sudden_change = 8;

QByteArray Master(const Recording& recording)
{
    QByteArray master(512, '\0');
    Put(master, 0, Bcd(recording.car + recording.driver));
    // Car and driver fill the first six bytes, so the two times of six bytes each follow directly.
    // The recording must not be empty.
    Put(master, 6, Bcd(recording.Start(), "yyMMddhhmmss") + Bcd(recording.End(), "yyMMddhhmmss"));
    Put(master, 32, Bcd(recording.driver));
    return master;
}

void Add_Hours(QByteArrayList& blocks, QDate date, const Driven_Day& day)
{
    const Minute_Values speeds = Minute_Maxima(day.seconds.Speeds());
    const Minute_Values engine = Minute_Maxima(day.seconds.Engine());
    std::map<int, QByteArray> hours;
    for (const int minute : Running_Minutes(day)) {
        // The hour's block is created erased at its first running minute, so minutes without
        // running stay erased.
        QByteArray& block = hours.try_emplace(minute / 60, 256, erased).first->second;
        Put(block, 0, Bcd("F0") + Bcd(Minute_Of(date, minute), "yyMMddhh"));
        // Each minute takes four bytes after a five-byte heading: 14:07 lands at 5 + 28 = 33 in
        // the block for hour 14. Speed 60 with engine 9 is stored as 3C 09, followed by the
        // metres.
        Put(block, 5 + minute % 60 * 4,
            Word(speeds[minute] << 8 | engine[minute]) + Bcd(Zero_Filled(To_Whole(day.metres[minute]), 4)));
    }
    for (const auto& [hour, block] : hours)
        blocks << block;
}

void Add_Events(QByteArrayList& records, QDate date, const Driven_Day& day)
{
    const Second_Values speeds = day.seconds.Speeds();
    const auto pulse_rate = [&](int second) { return Word(To_Whole(speeds[second] * 5096.0 / 3600)); };
    // Starts at 1 because each second is compared with the one before. A fall from 50 to 42 is
    // recorded, one from 50 to 43 is not.
    for (int second = 1; second < seconds_per_day; ++second)
        if (std::abs(speeds[second] - speeds[second - 1]) >= least_sudden_change)
            records << Bcd(Day_Text(date) + Hhmmss_Text(second)) + pulse_rate(second - 1) +
                           pulse_rate(second) + QByteArray(6, '\0');
}

void Add_Seconds(QByteArrayList& records, QDate date, const Driven_Day& day)
{
    for (const int minute : Running_Minutes(day)) {
        QByteArray record = Bcd(Minute_Of(date, minute), "yyMMddhhmm");
        // Sixty speeds of two bytes, the low one zero, follow the five-byte time, so a record has
        // 125 bytes.
        for (int second = 60 * minute; second < 60 * (minute + 1); ++second)
            record += Word(day.seconds.Speeds()[second] << 8);
        records << record;
    }
}

QByteArrayList Newest(const QByteArrayList& records, qsizetype room)
{
    // The lists run from oldest to newest, so taking the last ones drops the oldest when room is
    // short.
    return records.last(std::min(room, records.size()));
}

} // namespace

Stick_Image Stick_Image::Rxn_101(const Recording& recording)
{
    QByteArrayList hours;
    QByteArrayList events;
    QByteArrayList seconds;
    for (const auto& [date, day] : recording.days) {
        Add_Hours(hours, date, day);
        Add_Events(events, date, day);
        Add_Seconds(seconds, date, day);
    }
    seconds = Newest(seconds, 523 + 525);

    QByteArray data(size_101, erased);
    // 5376 blocks of 256 bytes fill exactly 0x150000 bytes, so one more would run into the events.
    Put(data, 0, Newest(hours, 5376).join());
    Put(data, 0x150000, Newest(events, 8192).join());
    // The seconds span two regions: of 600 records, 523 go here and 77 into the next. 523 times
    // 125 is 65,375 bytes, just under the 0x10000 between them.
    Put(data, 0x170000, seconds.mid(0, 523).join());
    Put(data, 0x180000, seconds.mid(523).join());
    return {Master(recording), data};
}

QByteArray Block_210(QDate date, int minute, const QString& driver, const Driven_Day& day)
{
    QByteArray block(512, '\0');
    Put(block, 0, Bcd("F0") + Bcd(Minute_Of(date, minute), "yyMMddhhmm"));
    Put(block, 10, Bcd(driver));
    for (int i = 0; i < 60; ++i) {
        const int second = 60 * minute + i;
        // Seconds lie eight bytes apart, of which four are written and four stay zero. The
        // sixtieth slot ends at 16 + 480 = 496, where the metres begin.
        Put(block, 16 + 8 * i,
            Word(day.seconds.Speeds()[second] << 8 | day.seconds.Engine()[second]) +
                Word(day.seconds.Battery(second)));
    }
    Put(block, 496, Word(To_Whole(day.metres[minute])));
    return block;
}

Stick_Image Stick_Image::Rxn_210(const Recording& recording)
{
    QByteArray data = Bcd("FA").leftJustified(512, '\0').repeated(2);
    for (const auto& [date, day] : recording.days)
        for (const int minute : Running_Minutes(day))
            data += Block_210(date, minute, recording.driver, day);
    // Padding only lengthens: the two leading blocks and up to 5998 minutes fit the least size,
    // and longer data is kept whole.
    return {Master(recording), data.leftJustified(least_size_210, erased)};
}

void Stick_Image::Write_To(const QString& folder) const
{
    Make_Folder(folder);
    Write_File(folder + "/Master00.dat", master);
    Write_File(folder + "/SPDR0403.dat", data);
}

} // namespace tavik
