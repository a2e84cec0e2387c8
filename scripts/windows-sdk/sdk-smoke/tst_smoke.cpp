// SPDX-FileCopyrightText: 2026 The Tessaly developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tiny QtTest console test touching Core, Test, Concurrent, Xml and Network.
#include <QtConcurrent/QtConcurrent>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

// FT-857/FT-817 CAT frequency: 8 BCD digits in units of 10 Hz, most significant first.
static QByteArray toCatBcd(quint32 hz) {
    quint32 v = hz / 10;
    QByteArray out(4, '\0');
    for (int i = 3; i >= 0; --i) {
        out[i] = char((v % 10) | ((v / 10 % 10) << 4));
        v /= 100;
    }
    return out;
}

class tst_Smoke : public QObject {
    Q_OBJECT
private slots:
    void catBcd_data() {
        QTest::addColumn<quint32>("hz");
        QTest::addColumn<QByteArray>("bcd");
        QTest::newRow("14.074 MHz") << 14074000u << QByteArray("\x01\x40\x74\x00", 4);
        QTest::newRow("439.9875 MHz") << 439987500u << QByteArray("\x43\x99\x87\x50", 4);
    }
    void catBcd() {
        QFETCH(quint32, hz);
        QFETCH(QByteArray, bcd);
        QCOMPARE(toCatBcd(hz), bcd);
    }
    void concurrentMapped() {
        const QList<int> in{1, 2, 3, 4};
        const QList<int> out = QtConcurrent::blockingMapped(in, [](int v) { return v * v; });
        QCOMPARE(out, (QList<int>{1, 4, 9, 16}));
    }
    void domParsesXmlRpcResponse() {
        QDomDocument doc;
        QVERIFY(doc.setContent(QByteArrayLiteral(
            "<?xml version=\"1.0\"?><methodResponse><params><param><value><double>14074000"
            "</double></value></param></params></methodResponse>")));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("methodResponse"));
        QCOMPARE(
            doc.elementsByTagName(QStringLiteral("double")).at(0).toElement().text().toDouble(),
            14074000.0);
    }
    void tcpLoopback() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(client.waitForConnected(5000));
        QVERIFY(server.waitForNewConnection(5000));
        QTcpSocket* peer = server.nextPendingConnection();
        QVERIFY(peer);
        client.write("FA;");
        QVERIFY(client.waitForBytesWritten(5000));
        QTRY_COMPARE_WITH_TIMEOUT(peer->bytesAvailable(), qint64(3), 5000);
        QCOMPARE(peer->readAll(), QByteArray("FA;"));
    }
};

QTEST_GUILESS_MAIN(tst_Smoke)
#include "tst_smoke.moc"
