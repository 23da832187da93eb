#pragma once
// Automation pieces of the COM layer: the dispatch interface that dual
// interfaces derive from, property-change notification, and connection
// points with which a container connects its sinks to an object.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/com/Com.h"

using DISPID = std::int32_t;

// Late binding is not offered: the dual interfaces are called through their
// slots, and these answer E_NOTIMPL.
class IDispatch : public IUnknown {
 public:
  virtual HRESULT GetTypeInfoCount(std::uint32_t* count) = 0;
  virtual HRESULT GetTypeInfo(std::uint32_t index, std::uint32_t lcid, void** info) = 0;
  virtual HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, std::uint32_t count, std::uint32_t lcid,
                                DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID id, REFIID iid, std::uint32_t lcid, std::uint16_t flags, void* params,
                         void* result, void* exception, std::uint32_t* argError) = 0;

 protected:
  ~IDispatch() = default;
};
inline constexpr IID IID_IDispatch = MakeGuid("{00020400-0000-0000-C000-000000000046}");

// A container's sink of property changes: it may refuse an edit (S_FALSE).
class IPropertyNotifySink : public IUnknown {
 public:
  virtual HRESULT OnChanged(DISPID id) = 0;
  virtual HRESULT OnRequestEdit(DISPID id) = 0;

 protected:
  ~IPropertyNotifySink() = default;
};
inline constexpr IID IID_IPropertyNotifySink = MakeGuid("{9BFBBC02-EFF1-101A-84ED-00AA00C0B5E4}");

class IConnectionPointContainer;

class IConnectionPoint : public IUnknown {
 public:
  virtual HRESULT GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
  virtual HRESULT Advise(IUnknown* sink, std::uint32_t* cookie) = 0;
  virtual HRESULT Unadvise(std::uint32_t cookie) = 0;
  virtual HRESULT EnumConnections(void** connections) = 0;

 protected:
  ~IConnectionPoint() = default;
};
inline constexpr IID IID_IConnectionPoint = MakeGuid("{B196B286-BAB4-101A-B69C-00AA00341D07}");

class IConnectionPointContainer : public IUnknown {
 public:
  virtual HRESULT EnumConnectionPoints(void** points) = 0;
  virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};
inline constexpr IID IID_IConnectionPointContainer = MakeGuid("{B196B284-BAB4-101A-B69C-00AA00341D07}");
constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200u);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = static_cast<HRESULT>(0x80040202u);

// One connection point of an object: the sinks of one interface, each held
// with a reference under its cookie. It lives inside its object and counts
// its references on the object.
class ConnectionPoint final : public IConnectionPoint {
 public:
  ConnectionPoint(IConnectionPointContainer& container, const IID& iid) : container_(container), iid_(iid) {}
  ~ConnectionPoint();
  ConnectionPoint(const ConnectionPoint&) = delete;
  ConnectionPoint& operator=(const ConnectionPoint&) = delete;

  HRESULT QueryInterface(REFIID iid, void** out) override;
  std::uint32_t AddRef() override { return container_.AddRef(); }
  std::uint32_t Release() override { return container_.Release(); }
  HRESULT GetConnectionInterface(IID* iid) override;
  HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
  // Takes the sink's interface of this point (by query); the cookie names it.
  HRESULT Advise(IUnknown* sink, std::uint32_t* cookie) override;
  HRESULT Unadvise(std::uint32_t cookie) override;
  HRESULT EnumConnections(void** connections) override;

  const IID& Interface() const { return iid_; }
  // Calls the visit with every connected sink's interface, in advising order.
  void ForEach(const std::function<void(IUnknown* sink)>& visit) const;
  std::size_t Count() const { return sinks_.size(); }

 private:
  IConnectionPointContainer& container_;
  IID iid_;
  std::vector<std::pair<std::uint32_t, IUnknown*>> sinks_;
  std::uint32_t nextCookie_ = 1;
};
