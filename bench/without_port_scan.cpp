// Linked into a second build of the panel's start-up probe only: stands in for Qt's port
// enumeration with an empty list, so that the benchmark can show what the start-up costs without
// the scan of the machine's serial ports (the executable's definition wins over the library's).
#include <QSerialPortInfo>

QList<QSerialPortInfo> QSerialPortInfo::availablePorts() { return {}; }
