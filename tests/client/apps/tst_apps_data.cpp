#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_support.h"
#include "client/apps/apps_data.h"
#include "client/apps/overwatch.h"
#include "client/rules/parse_app_rules.h"

#include <cstdint>
#include <memory>

using quorvel::App;
using quorvel::AppsData;

namespace {

AppsData::Entry parsed_entry(std::uint32_t app_id) {
    AppsData::Entry entry;
    entry.rules =
        quorvel::parse_app_rules(static_cast<std::int32_t>(app_id),
                                 QStringLiteral("proxify udp { file: game.exe; }"), nullptr, nullptr);
    return entry;
}

QString class_of(const App* app) {
    if (app == nullptr) {
        return "null";
    }
    if (dynamic_cast<const quorvel::Overwatch2*>(app) != nullptr) {
        return "Overwatch2";
    }
    if (dynamic_cast<const quorvel::Overwatch*>(app) != nullptr) {
        return "Overwatch";
    }
    return "App";
}

} // namespace

class AppsDataTest : public QObject {
    Q_OBJECT

private slots:
    void classByAppId_data() {
        QTest::addColumn<std::uint32_t>("appId");
        QTest::addColumn<QString>("made");
        QTest::newRow("33") << 33U << "Overwatch";
        QTest::newRow("790") << 790U << "Overwatch2";
        QTest::newRow("1217") << 1217U << "Overwatch2";
        QTest::newRow("34") << 34U << "App";
    }

    void classByAppId() {
        QFETCH(std::uint32_t, appId);
        QFETCH(QString, made);
        AppsData data;
        data.datacenters = apps_test::datacenter_table({5});
        data.entries.emplace(appId, parsed_entry(appId));
        QObject parent;
        App* app = data.create_app(apps_test::definition(appId), &parent);
        QCOMPARE(class_of(app), made);
        QCOMPARE(app->parent(), &parent);
        QCOMPARE(app->id().value, appId);
        QVERIFY(app->rules() != nullptr);
        QCOMPARE(app->rules()->size(), std::size_t{1});
    }

    void entriesDecideWhetherAndWithWhatRules() {
        AppsData data;
        AppsData::Entry failed;
        failed.failed = true;
        data.entries.emplace(33U, std::move(failed));
        data.entries.emplace(34U, AppsData::Entry{});
        data.entries.emplace(35U, parsed_entry(35));
        QObject parent;

        QCOMPARE(data.create_app(apps_test::definition(33), &parent), nullptr);
        QCOMPARE(data.create_app(apps_test::definition(36), &parent), nullptr);

        App* empty_text = data.create_app(apps_test::definition(34), &parent);
        QCOMPARE(class_of(empty_text), QString("App"));
        QCOMPARE(empty_text->rules(), nullptr);

        App* first = data.create_app(apps_test::definition(35), &parent);
        QVERIFY(first->rules() != nullptr);
        // The rules went to the first object.
        App* second = data.create_app(apps_test::definition(35), &parent);
        QVERIFY(second != nullptr && second != first);
        QCOMPARE(second->rules(), nullptr);
        QCOMPARE(parent.children().size(), 3);
    }
};

QTEST_GUILESS_MAIN(AppsDataTest)
#include "tst_apps_data.moc"
