/*
 * Stores secrets through libsecret's blocking calls, after asking the session bus whether a Secret
 * Service exists to take them. openUserKeyring makes that check and answers null when there is
 * none, so its caller has to test the pointer. An item is found by the schema and its one
 * attribute, "name"; changing either would leave stored secrets out of reach.
 */
#include "issuance/libsecret_store.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>

#include "platform/diagnostic_log.h"

namespace qm73 {
namespace {

// Applies to each query in busAnswers, in place of GLib's much longer default.
constexpr gint kBusQueryTimeoutMs = 1000;
constexpr const char* kSecretServiceName = "org.freedesktop.secrets";

const SecretSchema* dealerSchema() {
  // Static, so that the schema outlives every call it is passed to. The entry with a null name
  // ends the attribute list.
  static const SecretSchema schema = {
      "com.qm73.dealer.Secret",
      SECRET_SCHEMA_NONE,
      {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &schema;
}

// What failed, in words; the service's own message goes to the diagnostic log.
std::string failure(const char* what, const GError* error) {
  logDiagnostic(std::string("Secret Service: ") + (error ? error->message : "no answer"));
  return what;
}

// GLib would otherwise try to autolaunch a bus (and a daemon with it) when none is set.
bool sessionBusConfigured() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  // Without an address GLib looks for a socket named "bus" in this directory, such as
  // /run/user/1000/bus, so that counts as configured too. An empty variable counts as unset.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

// Asks the bus itself and not the Secret Service, so the question does not start the service. GLib
// turns a reply of another type than replyType into an error, which lets accept unpack it without
// checking. No answer in time reads as no.
bool busAnswers(GDBusConnection* bus, const char* method, GVariant* arguments, const GVariantType* replyType,
                bool (*accept)(GVariant*)) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(GVariant) reply =
      g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
                                  arguments, replyType, G_DBUS_CALL_FLAGS_NONE, kBusQueryTimeoutMs, nullptr, &error);
  return reply && accept(reply);
}

bool nameIsOwned(GVariant* reply) {
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  return owned;
}

bool nameIsActivatable(GVariant* reply) {
  g_autoptr(GVariant) names = g_variant_get_child_value(reply, 0);
  gsize count = 0;
  // Only the array is new; its strings belong to names, so freeing the array alone is right and
  // names must outlive the loop.
  g_autofree const gchar** list = g_variant_get_strv(names, &count);
  for (gsize i = 0; i < count; ++i) {
    if (g_strcmp0(list[i], kSecretServiceName) == 0) return true;
  }
  return false;
}

}  // namespace

bool secretServiceAvailable() {
  if (!sessionBusConfigured()) return false;
  g_autoptr(GError) error = nullptr;
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) return false;
  // The first query finds a running service. One that the bus could start on demand shows only in
  // the second, which is sent just when the first says no.
  return busAnswers(bus, "NameHasOwner", g_variant_new("(s)", kSecretServiceName), G_VARIANT_TYPE("(b)"),
                    nameIsOwned) ||
         busAnswers(bus, "ListActivatableNames", nullptr, G_VARIANT_TYPE("(as)"), nameIsActivatable);
}

std::expected<std::optional<std::string>, std::string> LibsecretStore::read(std::string_view name) const {
  const std::string key(name);
  g_autoptr(GError) error = nullptr;
  gchar* secret = secret_password_lookup_sync(dealerSchema(), nullptr, &error, "name", key.c_str(), nullptr);
  // A null secret can mean a failed lookup or no such secret, so the error has to be looked at
  // first.
  if (error) return std::unexpected(failure("無法讀取系統密鑰圈", error));
  if (!secret) return std::optional<std::string>();
  std::optional<std::string> value(secret);
  // The value has been copied by now; this call wipes libsecret's buffer as well as freeing it.
  secret_password_free(secret);
  return value;
}

std::expected<void, std::string> LibsecretStore::write(std::string_view name, std::string_view value) {
  // A string_view need not end in NUL, as the C interface requires, hence the copies.
  const std::string key(name);
  const std::string secret(value);
  // The label is what keyring programs show to the user; lookups do not use it.
  const std::string label = std::string(kApplicationId) + " " + key;
  g_autoptr(GError) error = nullptr;
  const gboolean stored = secret_password_store_sync(dealerSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                     secret.c_str(), nullptr, &error, "name", key.c_str(), nullptr);
  if (!stored) return std::unexpected(failure("無法寫入系統密鑰圈", error));
  return {};
}

std::expected<void, std::string> LibsecretStore::clear(std::string_view name) {
  const std::string key(name);
  g_autoptr(GError) error = nullptr;
  secret_password_clear_sync(dealerSchema(), nullptr, &error, "name", key.c_str(), nullptr);
  // The call's own result is also false when nothing matched, so only error tells a failure, and
  // clearing an absent secret succeeds.
  if (error) return std::unexpected(failure("無法清除系統密鑰圈中的密鑰", error));
  return {};
}

std::expected<std::optional<std::filesystem::path>, std::string> LibsecretStore::startAgain() {
  return forgetSecrets(*this);
}

std::string LibsecretStore::describe() const { return "系統密鑰圈"; }

std::unique_ptr<SecretStore> openUserKeyring() {
  if (!secretServiceAvailable()) return nullptr;
  return std::make_unique<LibsecretStore>();
}

}  // namespace qm73
