/*
 * Keeps objects that are not in use, so that a later request can take one instead of creating
 * another. A request calls the creator only when no idle object is left; Add brings an object
 * back, or passes it to the destroyer when the pool is full. PoolManager routes both by key and
 * binds the key into the functions that each pool gets. Objects that are handed out are not
 * tracked, so bringing them back is up to the caller.
 */
#pragma once

#include <climits>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace MKBasic::Common {

/// Idle objects, handed out again oldest first. `T` is a handle whose default value means none.
template <class T>
class ObjectPool {
public:
    using Receiver = std::function<void(T)>;
    /// Hands the new object to the receiver, at once or later.
    using CreatObjectFun = std::function<void(Receiver)>;
    using DestroyObjectFun = std::function<void(T)>;

    ObjectPool(CreatObjectFun creator, DestroyObjectFun destroyer)
        : creatFun(std::move(creator)), destroyFun(std::move(destroyer)) {}

    void SetMaxLimit(int limit) { maxLimit = limit; }

    T Get() { return pool.empty() ? Create() : TakeOldest(); }

    /// None when the creator does not complete at once.
    T Create() {
        // Shared with the receiver, because a creator may call it after this method has returned,
        // when a plain local would be gone.
        const auto made = std::make_shared<T>();
        CreateAsync([made](T object) { *made = std::move(object); });
        return *made;
    }

    void GetAsync(Receiver callback) { pool.empty() ? CreateAsync(std::move(callback)) : callback(TakeOldest()); }
    // Without a creator the callback still runs, with an empty handle.
    void CreateAsync(Receiver callback) { creatFun ? creatFun(std::move(callback)) : callback(T{}); }

    void Add(T value) {
        // The limit counts idle objects only, not those handed out.
        if (std::ssize(pool) < maxLimit) {
            pool.push_back(std::move(value));
        } else if (destroyFun) {
            destroyFun(std::move(value));
        }
    }

    void Clear() {
        // The pool is emptied before the first destroyer runs, so one that calls Add does not
        // change the deque being walked.
        for (T& idle : std::exchange(pool, {})) {
            if (destroyFun) destroyFun(std::move(idle));
        }
    }

private:
    T TakeOldest() {
        T oldest = std::move(pool.front());
        pool.pop_front();
        return oldest;
    }

    int maxLimit = INT_MAX;
    std::deque<T> pool;
    CreatObjectFun creatFun;
    DestroyObjectFun destroyFun;
};

/// One `ObjectPool` per key.
template <class Key, class T>
class PoolManager {
public:
    using Receiver = typename ObjectPool<T>::Receiver;
    using CreatObjectFun = std::function<void(const Key&, Receiver)>;
    using DestroyObjectFun = std::function<void(const Key&, T)>;

    PoolManager(CreatObjectFun creator, DestroyObjectFun destroyer)
        : creatFun(std::move(creator)), destroyFun(std::move(destroyer)) {}

    /// For the pools that are made from now on.
    void SetMaxLimit(int limit) { maxLimit = limit; }

    void AddPool(const Key& key) {
        typename ObjectPool<T>::CreatObjectFun creator;
        typename ObjectPool<T>::DestroyObjectFun destroyer;
        // Binding an empty function would give one that looks set but throws when called, and the
        // pool's own checks would pass it.
        if (creatFun) creator = std::bind_front(creatFun, key);
        if (destroyFun) destroyer = std::bind_front(destroyFun, key);
        // Replaces a pool that the key already has, without running the destroyer on its idle
        // objects. PoolOf calls this only for a key that has none.
        pools.insert_or_assign(key, ObjectPool<T>(creator, destroyer)).first->second.SetMaxLimit(maxLimit);
    }

    T Get(const Key& key) { return CanSupply(key) ? PoolOf(key).Get() : T{}; }
    void GetAsync(const Key& key, Receiver callback) {
        CanSupply(key) ? PoolOf(key).GetAsync(std::move(callback)) : callback(T{});
    }
    void Add(const Key& key, T value) { PoolOf(key).Add(std::move(value)); }

    void Clear(const Key& key) {
        // The pool leaves the map first, so a destroyer that uses this key again gets a new pool.
        if (auto entry = pools.extract(key)) entry.mapped().Clear();
    }
    void ClearAll() {
        for (auto& [key, pool] : std::exchange(pools, {})) pool.Clear();
    }

private:
    // Without a creator, only a key that already has a pool can be served. Checking first keeps a
    // mere request from adding an empty pool.
    bool CanSupply(const Key& key) const { return creatFun || pools.contains(key); }

    ObjectPool<T>& PoolOf(const Key& key) {
        if (!pools.contains(key)) AddPool(key);
        return pools.at(key);
    }

    int maxLimit = INT_MAX;
    std::map<Key, ObjectPool<T>> pools;
    CreatObjectFun creatFun;
    DestroyObjectFun destroyFun;
};

}  // namespace MKBasic::Common
