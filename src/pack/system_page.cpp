#include "pack/system_page.h"

#include "pack/pack_memory.h"
#include "platform/error.h"
#include "store/trip_state.h"

namespace tavik::pack {
namespace {

constexpr Field first_day_field{23, 3};
constexpr Field serial_number_field{26, 4};
constexpr Field inserted_field{32, 5};
constexpr Field last_write_field{37, 5};
constexpr Field total_distance_field{42, 3};
constexpr Field total_engine_field{48, 4};
constexpr qsizetype needed_characters = 2 * (read_up_to_field.offset + read_up_to_field.size);

constexpr auto never = u"0000000000";
/// How far back a pack without a usable mark is read.
constexpr int days_read_without_mark = 4;

bool Has_Possible_Day(const QString& time, QDate today)
{
    const QDate day = Day_Date(time.left(6));
    return day.isValid() && !time.startsWith(u"00") && day.year() <= today.year();
}

void Repair_Times(System_Page& page, QDate today)
{
    const QString hhmm = page.inserted.right(4);
    if (!Is_Digits(hhmm))
        throw Error(page.inserted + " is no time of insertion");
    if (!QTime(hhmm.left(2).toInt(), hhmm.right(2).toInt()).isValid())
        page.inserted = page.inserted.left(6) + "0000";

    if (!Has_Possible_Day(page.last_write, today))
        page.last_write = Day_Text(today) + "2359";
    if (!Has_Possible_Day(page.read_up_to, today) || page.last_write.left(4) < page.read_up_to.left(4))
        page.read_up_to = Day_Text(today.addDays(-days_read_without_mark)) + "1159";
}

} // namespace

bool System_Page::Is_In_Use() const
{
    return second_check == g_Marker2;
}

std::optional<System_Page> Decode_System_Page(QStringView text, QDate today)
{
    if (text.size() < needed_characters)
        return std::nullopt;
    System_Page page{.first_check = first_check_field.Of(text),
                     .second_check = second_check_field.Of(text),
                     .car = car_code_field.Of(text),
                     .driver = driver_code_field.Of(text),
                     .first_day = first_day_field.Of(text),
                     .serial_number = serial_number_field.Of(text),
                     .inserted = inserted_field.Of(text),
                     .last_write = last_write_field.Of(text),
                     .read_up_to = read_up_to_field.Of(text),
                     .total_distance = total_distance_field.Of(text),
                     .total_engine = total_engine_field.Of(text)};
    if (page.inserted != never || page.last_write != never) {
        page.first_check = g_Marker1;
        page.second_check = g_Marker2;
    }
    if (page.Is_In_Use())
        Repair_Times(page, today);
    return page;
}

} // namespace tavik::pack
