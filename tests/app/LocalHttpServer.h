#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A tiny HTTP responder on the loopback address for the update check: each path has a raw
// answer (status line, headers and body); a path without one is accepted and never answered.
// It runs on the test's thread and is served by the event loop of the waiting request.
class TLocalHttpServer : public QObject {
    Q_OBJECT
public:
    TLocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, &TLocalHttpServer::Accept);
    }

    QString Url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void Answer(const QString &path, const QByteArray &rawAnswer) { m_answers[path] = rawAnswer; }
    // 200 with a content length (or without one: the body ends when the connection closes).
    void AnswerOk(const QString &path, const QByteArray &body, bool withLength = true)
    {
        QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (withLength)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        Answer(path, head + "\r\n" + body);
    }
    // Sends the head at once, then one body byte every intervalMs for as long as the
    // connection stays open.
    void AnswerTrickling(const QString &path, const QByteArray &head, int intervalMs)
    {
        m_trickling[path] = {head, intervalMs};
    }
    const QStringList &RequestedPaths() const { return m_requested; }

private:
    void Accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
        }
    }
    void Serve(QTcpSocket *socket)
    {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        m_requested.push_back(path);
        if (m_trickling.contains(path)) {
            Trickle(socket, m_trickling.value(path));
            return;
        }
        if (!m_answers.contains(path))
            return;
        socket->write(m_answers.value(path));
        socket->disconnectFromHost();
    }

    struct TTrickle {
        QByteArray Head;
        int IntervalMs = 0;
    };
    void Trickle(QTcpSocket *socket, const TTrickle &trickle)
    {
        socket->write(trickle.Head);
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        timer->start(trickle.IntervalMs);
    }

    QTcpServer m_server;
    QMap<QString, QByteArray> m_answers;
    QMap<QString, TTrickle> m_trickling;
    QMap<QTcpSocket *, QByteArray> m_pending;
    QStringList m_requested;
};
