#include "pack/recorded_bytes.h"

namespace tavik::pack {

QString Hex_Text(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex().toUpper());
}

std::optional<qint64> Read_Bcd(QByteArrayView bytes)
{
    qint64 number = 0;
    for (const char byte : bytes) {
        const int tens = static_cast<quint8>(byte) >> 4;
        const int ones = byte & 0x0F;
        if (tens > 9 || ones > 9)
            return std::nullopt;
        number = (number * 10 + tens) * 10 + ones;
    }
    return number;
}

std::optional<Stamp> Stamp::From_Number(qint64 number)
{
    const auto part = [&](qint64 unit) { return static_cast<int>(number / unit % 100); };
    const QDate day(2000 + part(100'000'000), part(1'000'000), part(10'000));
    if (!day.isValid() || part(100) > 23 || part(1) > 59)
        return std::nullopt;
    return Stamp{day, part(100) * 60 + part(1)};
}

std::optional<Stamp> Stamp::Read(QByteArrayView bytes)
{
    const auto number = Read_Bcd(bytes.first(size));
    return number ? From_Number(*number) : std::nullopt;
}

bool Has_Month_And_Day(qint64 yymmdd)
{
    const qint64 month = yymmdd / 100 % 100;
    const qint64 day = yymmdd % 100;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

} // namespace tavik::pack
