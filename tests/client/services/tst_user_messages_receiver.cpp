#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/event_service.h"
#include "client/services/user_messages_receiver.h"
#include "client/storage/disk_storage.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/services/event_service_support.h"
#include "tests/client/services/https_double.h"

#include <algorithm>
#include <memory>
#include <string>

using quorvel::LogLevel;
using quorvel::QuorvelApp;
using quorvel::UserMessagesReceiver;

namespace {

constexpr int user_messages_receiver_wait_ms = 20'000;
// A whole second, so that expiry times in seconds fall on it.
constexpr qint64 epoch_ms = 1'700'000'000'000;

// Puts the list under the key the receiver reads. An empty array gives {"data":[]}, a valid answer
// that withdraws every message.
QByteArray answer(const QJsonArray& data) {
    return QJsonDocument(QJsonObject{{"data", data}}).toJson(QJsonDocument::Compact);
}

// The default of -1 leaves the expiry field out altogether, which makes a message that does not
// expire; 0 would still be written as an expiry.
QJsonObject message(qint64 id, qint64 timestamp, qint64 expiration = -1) {
    QJsonObject object{{"id", id}, {"timestamp", timestamp}, {"type", "dialog"}};
    if (expiration >= 0) {
        object.insert("expiration_timestamp", expiration);
    }
    return object;
}

// The signals watched here all carry the message id as their first argument. The list keeps the
// order of emission, so comparing it checks the order as well.
QList<qlonglong> ids(const QSignalSpy& spy) {
    QList<qlonglong> list;
    for (const auto& arguments : spy) {
        list.append(arguments.at(0).toLongLong());
    }
    return list;
}

// The message ids of a report's items, in order.
QList<qlonglong> item_ids(const QJsonObject& body) {
    QList<qlonglong> list;
    for (const auto& item : body.value("items").toArray()) {
        // An item without a numeric message_id counts as 0 and is not left out, so a malformed
        // report cannot match by accident.
        list.append(item.toObject().value("message_id").toInteger());
    }
    return list;
}

} // namespace

// The service's in-app messages: what the receiver announces from the answers it is given, what
// it acknowledges and reports to the event service stand-in, and what it keeps across runs.
class UserMessagesReceiverTest : public QObject {
    Q_OBJECT

    client_test::EventServiceStandIn& service;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    QTemporaryDir dir;
    client_test::VirtualClock clock;
    // Base of the receiver's wall time, to which the virtual clock's reading is added. It is set
    // back before each case, but the clock is not, so later cases must take the clock's reading
    // into account.
    qint64 now_ms = epoch_ms;

public:
    explicit UserMessagesReceiverTest(client_test::EventServiceStandIn& stand_in) : service(stand_in) {}

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // The number given here comes back in the reports, whose session holds token-9.
    bool loggedIn() { return client_test::log_in_once(service, dir, 9); }

    // A receiver on the test's clock.
    std::unique_ptr<UserMessagesReceiver> receiver() {
        UserMessagesReceiver::Options options;
        // Reads the base and the clock at each call, so time and timers move together when a case
        // advances the clock. The lambda holds this, so the receiver must not outlive the test
        // object.
        options.now_ms = [this] { return now_ms + clock.now().count(); };
        options.make_timer = clock.factory();
        return std::make_unique<UserMessagesReceiver>(nullptr, std::move(options));
    }

    // The first report of the method whose items name these ids, once it reached the stand-in
    // (reports travel on their own, so an earlier case's may still come in); empty when none does.
    QJsonObject report_of(const char* path, QList<qlonglong> expected) {
        // Keeps what follows the last slash, since the recorder is asked by method name. Without a
        // slash, rfind gives npos, adding 1 wraps to 0 and the whole text is kept.
        const std::string method = std::string(path).substr(std::string(path).rfind('/') + 1);
        // Both lists are sorted, so the order of the items does not matter, but the ids must agree
        // exactly: a report of 11 and 12 does not match 11, 12 and 13.
        std::sort(expected.begin(), expected.end());
        QJsonObject found;
        (void)QTest::qWaitFor(
            [&] {
                for (const auto& event : service.recorder.events_of(method)) {
                    const QJsonObject body = client_test::json_object(event.body);
                    QList<qlonglong> named = item_ids(body);
                    std::sort(named.begin(), named.end());
                    if (named == expected) {
                        found = body;
                        return true;
                    }
                }
                return false;
            },
            user_messages_receiver_wait_ms);
        return found;
    }

    bool logged(LogLevel level, const std::string& text) const { return log->has(level, text); }

private slots:
    void initTestCase() {
        // The authority has to be trusted before the login, whose session all the cases then use.
        client_test::HttpsDouble::trustTestCa();
        QVERIFY(loggedIn());
    }
    void init() {
        // Runs before each case and each data row, so a line logged earlier cannot satisfy a
        // check. Stored ids and recorded reports stay.
        log->clear();
        now_ms = epoch_ms;
    }

    void languageTag_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tag");
        QTest::newRow("pt_BR") << "pt_BR"
                               << "pt-BR";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "zh-TW";
        QTest::newRow("en") << "en"
                            << "en";
    }
    void languageTag() {
        QFETCH(QString, locale);
        QFETCH(QString, tag);
        // Only the separator changes, and a bare language stays as it is. The result is the form
        // that ends the request path, as in /v1/user/messages/en-US.
        QCOMPARE(UserMessagesReceiver::languageTag(locale), tag);
    }

    void messagesAreTrackedAcrossAnswers() {
        const auto messages = receiver();
        QSignalSpy added(messages.get(), &UserMessagesReceiver::messageAdded);
        QSignalSpy updated(messages.get(), &UserMessagesReceiver::messageUpdated);
        QSignalSpy removed(messages.get(), &UserMessagesReceiver::messageRemoved);
        // Leaves out the clock's reading, so this holds only while the clock has not been
        // advanced: the case has to stay ahead of those that advance it.
        const qint64 now_s = epoch_ms / 1000;
        // Closes message 3 before any answer has named it; the id must be remembered until the
        // message turns up.
        messages->dontShowAnymore(3);

        // New ones are announced, a closed one is kept quietly, an expired one and one without a
        // timestamp are skipped.
        messages->parseReply(answer({message(1, 10), message(2, 10, now_s + 60), message(3, 10),
                                     message(4, 10, now_s), QJsonObject{{"id", 5}}, QJsonValue(7)}));
        // Message 4 expires in the current second and already counts as expired, while message 2
        // has 60 seconds left and is announced.
        QCOMPARE(ids(added), (QList<qlonglong>{1, 2}));
        QCOMPARE(added.at(0).at(1).toJsonObject().value("type").toString(), QStringLiteral("dialog"));
        QVERIFY(
            logged(LogLevel::warning,
                   "[UserMessage] Ignore expired message: " +
                       QJsonDocument(message(4, 10, now_s)).toJson(QJsonDocument::Compact).toStdString()));
        QVERIFY(logged(LogLevel::warning, "[UserMessage] Invalid message: {\"id\":5}"));
        // The expired one is acknowledged all the same; the invalid one is not.
        QVERIFY(!report_of(UserMessagesReceiver::received_path, {1, 2, 3, 4}).isEmpty());

        // A changed timestamp, of a closed message too, is an update; a missing one is withdrawn.
        messages->parseReply(answer({message(1, 11), message(3, 11), message(2, 10, now_s + 60)}));
        // Message 2 has the same timestamp and expiry as before and gives no update. Message 3 was
        // never announced, so whoever listens must accept updates and removals of ids it has not
        // been given.
        QCOMPARE(ids(updated), (QList<qlonglong>{1, 3}));
        QCOMPARE(ids(removed), QList<qlonglong>{});
        messages->parseReply(answer({message(1, 11), message(2, 10, now_s + 60)}));
        QCOMPARE(ids(removed), QList<qlonglong>{3});
        QCOMPARE(ids(added), (QList<qlonglong>{1, 2}));

        // Message 2 goes at its time, without an answer.
        clock.advanceTo(clock.now() + std::chrono::seconds(59));
        // Message 2 was given 60 seconds, and the later answers repeated the same absolute expiry:
        // nothing may happen at 59 seconds, and the removal comes at 60.
        QCOMPARE(ids(removed), QList<qlonglong>{3});
        clock.advanceTo(clock.now() + std::chrono::seconds(1));
        QCOMPARE(ids(removed), (QList<qlonglong>{3, 2}));
        QVERIFY(logged(LogLevel::debug, "[UserMessage] Message expired: #2"));

        // An empty list withdraws the rest; answers that are no list change nothing.
        messages->parseReply("[1]");
        // The first answer has no object at the top, the second has an object where the list
        // belongs. Neither may be taken for an empty list, or message 1 would be withdrawn here.
        messages->parseReply("{\"data\": {}}");
        QVERIFY(logged(LogLevel::warning, "[UserMessage] Invalid reply"));
        QVERIFY(logged(LogLevel::warning, "[UserMessage] Invalid reply format"));
        QCOMPARE(ids(removed), (QList<qlonglong>{3, 2}));
        // Messages 2 and 3 are gone already, so the empty list withdraws only message 1 and
        // repeats no earlier removal.
        messages->parseReply(answer({}));
        QCOMPARE(ids(removed), (QList<qlonglong>{3, 2, 1}));
        QCOMPARE(added.size(), 2);
    }

    void expiryTimersAndTheirLimit_data() {
        QTest::addColumn<qint64>("ahead_ms");
        QTest::addColumn<bool>("timer");
        // The largest signed 32-bit value, about 24.8 days in milliseconds, still gets a timer;
        // one millisecond more does not.
        QTest::newRow("2^31 - 1 ms") << qint64{2147483647} << true;
        QTest::newRow("2^31 ms") << qint64{2147483648} << false;
    }
    void expiryTimersAndTheirLimit() {
        QFETCH(qint64, ahead_ms);
        QFETCH(bool, timer);
        const qint64 expiration_s = epoch_ms / 1000 + 3'000'000;
        // Expiries are whole seconds, so the exact distance is set by moving the present instead.
        // The receiver adds the clock's reading back, which leaves it exactly ahead_ms before the
        // expiry.
        now_ms = expiration_s * 1000 - ahead_ms - clock.now().count();
        const auto messages = receiver();
        // Compared as a difference, so that a timer already running on the shared clock does not
        // count.
        const int before = clock.running();
        messages->parseReply(answer({message(8, 1, expiration_s)}));
        QCOMPARE(clock.running() - before, timer ? 1 : 0);
        QCOMPARE(logged(LogLevel::info,
                        "[UserMessage] Not setting an expiration timer for message #8, interval too large"),
                 !timer);
    }

    void aChangedExpiryReplacesItsTimer() {
        const auto messages = receiver();
        QSignalSpy updated(messages.get(), &UserMessagesReceiver::messageUpdated);
        QSignalSpy removed(messages.get(), &UserMessagesReceiver::messageRemoved);
        // Adds the clock's reading, because earlier cases have advanced it and the receiver's time
        // is no longer epoch_ms.
        const qint64 now_s = (now_ms + clock.now().count()) / 1000;
        messages->parseReply(answer({message(6, 1, now_s + 10)}));
        messages->parseReply(answer({message(6, 1, now_s + 10)}));
        QCOMPARE(updated.size(), 0);
        // The timestamp stays 1 and only the expiry moves from 10 to 20 seconds, yet this counts
        // as an update.
        messages->parseReply(answer({message(6, 1, now_s + 20)}));
        QCOMPARE(ids(updated), QList<qlonglong>{6});
        // The first expiry passes without a removal, which shows that the old timer was dropped
        // and not merely joined by a second one.
        clock.advanceTo(clock.now() + std::chrono::seconds(10));
        QCOMPARE(removed.size(), 0);
        clock.advanceTo(clock.now() + std::chrono::seconds(10));
        QCOMPARE(ids(removed), QList<qlonglong>{6});
    }

    void shownMessagesGoInOneReport() {
        const auto messages = receiver();
        messages->parseReply(answer({message(11, 5), message(12, 6), message(13, 7)}));
        messages->notifyShown(11);
        clock.advanceTo(clock.now() + std::chrono::seconds(4));
        messages->notifyShown(12);
        messages->notifyShown(13);
        // No answer listed 99, so it must not enter the report; the logged count of 3 confirms
        // that.
        messages->notifyShown(99);
        clock.advanceTo(clock.now() + std::chrono::seconds(6));
        const QJsonObject body = report_of(UserMessagesReceiver::shown_path, {11, 12, 13});
        QVERIFY(!body.isEmpty());
        // Counts the whole run of the program, so no earlier case may send a report of shown
        // messages.
        QCOMPARE(service.recorder.events_of("UserMessagesShown").size(), std::size_t{1});
        QCOMPARE(body.value("session").toObject().value("authentication_token").toString(),
                 QStringLiteral("token-9"));
        QVERIFY(logged(LogLevel::debug, "[UserMessage] Notify 3 messages shown"));
        // An unknown id alone sends nothing.
        messages->notifyShown(99);
        // Zero also requires that the receivers of earlier cases left no timer running on the
        // shared clock.
        QCOMPARE(clock.running(), 0);
    }

    void closedMessagesOutliveTheReceiver() {
        {
            // The block destroys this receiver before the next one is made, so what the next one
            // knows of closed messages comes from the storage.
            const auto messages = receiver();
            messages->parseReply(answer({message(21, 1), message(22, 1)}));
            messages->dontShowAnymore(21);
            // No answer listed 40, so the stored list keeps only 21.
            messages->dontShowAnymore(40);
            QCOMPARE(app().diskStorage()->state.seen_user_message_ids.get().toString(),
                     QStringLiteral("[21]"));
            // The next write drops the ids the service no longer lists.
            messages->parseReply(answer({message(22, 1)}));
            messages->dontShowAnymore(22);
            QCOMPARE(app().diskStorage()->state.seen_user_message_ids.get().toString(),
                     QStringLiteral("[22]"));
        }
        const auto next = receiver();
        QSignalSpy added(next.get(), &UserMessagesReceiver::messageAdded);
        next->parseReply(answer({message(21, 1), message(22, 1)}));
        // The last write dropped 21 because the service no longer listed it, so it is announced as
        // new when it returns; 22 is still stored and stays quiet.
        QCOMPARE(ids(added), QList<qlonglong>{21});
    }

    // Declared last: the application's own receiver fetches when the main screen shows.
    void theSessionsReceiverFetchesForTheViews() {
        QVERIFY(app().userMessagesReceiver() != nullptr);
        // The reply must be in place before mainScreenShown, which sets off the fetch.
        service.server.set_reply("/v1/user/messages/en-US",
                                 testing_support::Reply::text(answer({message(31, 2)}).toStdString()));
        QSignalSpy views(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::userMessageAdded);
        emit app().mainScreenShown();
        QVERIFY(views.wait(user_messages_receiver_wait_ms));
        QCOMPARE(ids(views), QList<qlonglong>{31});
        QVERIFY(!report_of(UserMessagesReceiver::received_path, {31}).isEmpty());
        quorvel::ErrorInterface::instance()->dontShowUserMessageAnymore(31);
        // Written by the application's receiver: the id 22 that the previous case left in storage
        // is gone, since the answer lists only 31.
        QCOMPARE(app().diskStorage()->state.seen_user_message_ids.get().toString(), QStringLiteral("[31]"));
    }
};

int main(int argc, char** argv) {
    // Made before the application, because its address goes on the command line, and destroyed
    // after the run has ended.
    client_test::EventServiceStandIn service;
    return client_test::exec_in_application<UserMessagesReceiverTest>(
        argc, argv, {"--skip-update", "--eventservice", service.address()}, service);
}

#include "tst_user_messages_receiver.moc"
