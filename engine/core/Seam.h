#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// How a lower layer reaches what a higher layer provides: the lower layer owns the interface and
// derives it from Seam<Interface, NullDefault>; the higher layer installs an implementation (not
// owned: it must outlive its installation, best held by an Installation).
//
// With a null default, Current() is the installed implementation or the default, which does
// nothing. Without one (NullDefault = void), Installed() is the installed one or none, and
// Current() is for what cannot go on without it: it throws while none is installed.
template <class Interface, class NullDefault = void>
class Seam {
public:
    static constexpr bool HasNullDefault = !std::is_void_v<NullDefault>;

    static Interface& Current()
        requires HasNullDefault
    {
        static NullDefault fallback;
        return installed_ ? *installed_ : static_cast<Interface&>(fallback);
    }
    static Interface& Current()
        requires(!HasNullDefault)
    {
        if (!installed_) throw std::logic_error(std::string("nothing is installed in the seam of ") + typeid(Interface).name());
        return *installed_;
    }
    static Interface* Installed() { return installed_; }
    static bool IsInstalled() { return installed_ != nullptr; }
    // None puts the null default back.
    static void Install(Interface* implementation) { installed_ = implementation; }

    // Installs on construction and, on destruction, puts back what it replaced. Installations may
    // end in any order: one that ends under a later one hands what it replaced to that one, so
    // nothing gone is ever put back. A plain Install made meanwhile stays.
    class Installation {
    public:
        explicit Installation(Interface* implementation)
            : implementation_(implementation), replaced_(installed_), below_(top_) {
            if (below_) below_->above_ = this;
            top_ = this;
            installed_ = implementation;
        }
        ~Installation() {
            if (above_) {
                if (above_->replaced_ == implementation_) above_->replaced_ = replaced_;
                above_->below_ = below_;
            } else {
                if (installed_ == implementation_) installed_ = replaced_;
                top_ = below_;
            }
            if (below_) below_->above_ = above_;
        }
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        Interface* implementation_;
        Interface* replaced_;
        Installation* below_;
        Installation* above_ = nullptr;
    };

private:
    static inline Interface* installed_ = nullptr;
    static inline Installation* top_ = nullptr; // the latest installation still held
};

} // namespace engine
