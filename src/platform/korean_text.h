#pragma once

#include <QByteArray>
#include <QString>

namespace tavik {

/// Code page 949, in which other systems expect our texts and send theirs.
QByteArray To_Cp949(QStringView text);
QString From_Cp949(QByteArrayView bytes);

} // namespace tavik
