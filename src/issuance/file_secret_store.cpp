/*
 * Holds all secrets in one sealed JSON object and keeps no copy in memory between calls. read,
 * write and clear each load the file anew, and the latter two change one member and save the whole
 * object. A file that cannot be read, unsealed or parsed therefore stops a change before anything
 * is overwritten, until startAgain moves it aside.
 */
#include "issuance/file_secret_store.h"

#include "bridge/json.h"
#include "issuance/atomic_file.h"
#include "issuance/damaged_file.h"
#include "issuance/json_file_text.h"
#include "issuance/secret_file_seal.h"

namespace qm73 {
namespace {

constexpr const char* kDamaged = "密鑰檔已損壞";

std::expected<Json, std::string> readSecrets(const std::filesystem::path& file) {
  auto content = readWholeFile(file);
  if (!content) return std::unexpected(content.error());
  // No content counts as a store without secrets, so the first write needs no special case.
  if (!*content) return Json::object();
  const auto text = unsealSecretFile(**content);
  if (!text) return std::unexpected(text.error());
  // The parser's message could quote the file's bytes, which are secrets: it is dropped,
  // not even logged.
  auto secrets = parseJsonFileText(*text);
  if (!secrets || !secrets->is_object()) return std::unexpected(std::string(kDamaged));
  return std::move(*secrets);
}

std::expected<void, std::string> writeSecrets(const std::filesystem::path& file, const Json& secrets) {
  // Sealed before the file is touched, so a failure here leaves the old secrets in place.
  const auto sealed = sealSecretFile(secrets.dump());
  if (!sealed) return std::unexpected(sealed.error());
  return writeFileAtomically(file, *sealed, FileReaders::OwnerOnly);
}

}  // namespace

FileSecretStore::FileSecretStore(std::filesystem::path configDirectory)
    : directory_(std::move(configDirectory)), file_(directory_ / "secrets.json") {}

std::expected<std::optional<std::string>, std::string> FileSecretStore::read(std::string_view name) const {
  const auto secrets = readSecrets(file_);
  if (!secrets) return std::unexpected(secrets.error());
  const auto member = secrets->find(std::string(name));
  if (member == secrets->end()) return std::optional<std::string>();
  // write stores nothing but strings, so another type is reported as damage.
  if (!member->is_string()) return std::unexpected(std::string(kDamaged));
  return std::optional<std::string>(member->get<std::string>());
}

std::expected<void, std::string> FileSecretStore::write(std::string_view name, std::string_view value) {
  auto secrets = readSecrets(file_);
  if (!secrets) return std::unexpected(secrets.error());
  (*secrets)[std::string(name)] = std::string(value);
  if (auto made = ensureConfigDirectory(directory_); !made) return made;
  return writeSecrets(file_, *secrets);
}

std::expected<void, std::string> FileSecretStore::clear(std::string_view name) {
  auto secrets = readSecrets(file_);
  if (!secrets) return std::unexpected(secrets.error());
  // erase answers how many members it removed; at 0 the file already is as asked and is not
  // rewritten.
  if (secrets->erase(std::string(name)) == 0) return {};
  return writeSecrets(file_, *secrets);
}

std::expected<std::optional<std::filesystem::path>, std::string> FileSecretStore::startAgain() {
  return setDamagedFileAside(file_);
}

std::string FileSecretStore::describe() const { return "檔案 " + utf8Path(file_) + "（僅限本人讀寫）"; }

}  // namespace qm73
