/*
 * Keeps all secrets as members of one sealed JSON object. Each operation reads and unseals the
 * whole file; a change then seals the whole object again and replaces the file. Nothing is cached
 * between calls, so a change made to the file elsewhere is seen by the next call.
 */
#include "issuance/file_secret_store.h"

#include "bridge/json.h"
#include "issuance/atomic_file.h"
#include "issuance/secret_file_seal.h"

namespace qm73 {
namespace {

std::expected<Json, std::string> readSecrets(const std::filesystem::path& file) {
  auto content = readWholeFile(file);
  if (!content) return std::unexpected(content.error());
  // No file yet counts as an empty set of secrets, so the first write needs no special case.
  if (!*content) return Json::object();
  const auto text = unsealSecretFile(**content);
  if (!text) return std::unexpected("密鑰檔 " + file.string() + "：" + text.error());
  // With exceptions off, malformed text gives a discarded value, which is no object either, so the
  // one check below catches both cases.
  const Json secrets = Json::parse(*text, nullptr, false);
  // The parser's message could quote the file's bytes, which are secrets: say only where.
  if (!secrets.is_object()) return std::unexpected("密鑰檔 " + file.string() + " 已損壞");
  return secrets;
}

std::expected<void, std::string> writeSecrets(const std::filesystem::path& file, const Json& secrets) {
  const auto sealed = sealSecretFile(secrets.dump());
  if (!sealed) return std::unexpected(sealed.error());
  return writeFileAtomically(file, *sealed, FileReaders::OwnerOnly);
}

}  // namespace

// file_ is built from directory_, which must stay declared before it, since the parameter has
// already been moved from.
FileSecretStore::FileSecretStore(std::filesystem::path configDirectory)
    : directory_(std::move(configDirectory)), file_(directory_ / "secrets.json") {}

std::expected<std::optional<std::string>, std::string> FileSecretStore::read(std::string_view name) const {
  const auto secrets = readSecrets(file_);
  if (!secrets) return std::unexpected(secrets.error());
  const auto member = secrets->find(std::string(name));
  if (member == secrets->end()) return std::optional<std::string>();
  if (!member->is_string()) return std::unexpected("密鑰檔 " + file_.string() + " 已損壞");
  return std::optional<std::string>(member->get<std::string>());
}

// A file that cannot be read, unsealed or parsed stops the write here, so the other secrets in it
// are not replaced by an object holding just this one.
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
  // Nothing to remove counts as success and leaves the file untouched.
  if (secrets->erase(std::string(name)) == 0) return {};
  return writeSecrets(file_, *secrets);
}

std::string FileSecretStore::describe() const { return "檔案 " + file_.string() + "（僅限本人讀寫）"; }

}  // namespace qm73
