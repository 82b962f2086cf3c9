#include "libquorvel/webservice/rsa_public_key.h"
#include "testing/service_state.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::load_service_state;

int made = 0;
std::string next_password() {
    return "password" + std::to_string(++made);
}

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string load_error(const fs::path& folder) {
    try {
        (void)load_service_state(folder, next_password);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "loaded";
}

// A password the client stored under the first run's key logs in after a restart.
TEST(ServiceState, ASecondLoadGivesThePasswordAndTheKeyOfTheFirst) {
    const testing_support::TempDir dir;
    const fs::path folder = dir.path() / "state";
    const auto first = load_service_state(folder, next_password);
    ASSERT_NE(first.key, nullptr);
    EXPECT_FALSE(first.password.empty());
    for (const char* name : {"password", "service-key.pem"}) {
        EXPECT_EQ(fs::status(folder / name).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    const auto second = load_service_state(folder, next_password);
    EXPECT_EQ(second.password, first.password);
    EXPECT_EQ(second.key->public_key_pem(), first.key->public_key_pem());

    const auto& pem = first.key->public_key_pem();
    libquorvel::RsaPublicKey client_key(pem.data(), pem.size());
    std::string ciphertext;
    ASSERT_TRUE(client_key.encrypt(first.password, ciphertext).succeeded());
    EXPECT_EQ(second.key->decrypt(ciphertext), first.password);
}

TEST(ServiceState, AMissingFileIsMadeAndThePresentOneKept) {
    const testing_support::TempDir dir;
    const auto first = load_service_state(dir.path(), next_password);
    fs::remove(dir.path() / "service-key.pem");
    const auto second = load_service_state(dir.path(), next_password);
    EXPECT_EQ(second.password, first.password);
    EXPECT_NE(second.key->public_key_pem(), first.key->public_key_pem());
}

TEST(ServiceState, BadFilesAreNamedAndLeftAsTheyWere) {
    struct Case {
        const char* file;
        std::string text;
    };
    for (const Case& bad :
         {Case{"password", ""}, Case{"password", "two words\n"}, Case{"service-key.pem", "not a key"},
          Case{"service-key.pem", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"}}) {
        const testing_support::TempDir dir;
        (void)load_service_state(dir.path(), next_password);
        write_file(dir.path() / bad.file, bad.text);
        const std::string error = load_error(dir.path());
        EXPECT_NE(error.find(bad.file), std::string::npos) << error;
        std::ifstream in(dir.path() / bad.file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bad.text);
    }
    const testing_support::TempDir dir;
    write_file(dir.path() / "file", "x");
    EXPECT_NE(load_error(dir.path() / "file").find("is not a folder"), std::string::npos);
}

} // namespace
