#pragma once

#include "server/player/rewards.h"

namespace server {

/// The tables that only the server knows, from content/masters/catalog.yaml.
struct Catalog {
    template <typename Row>
    using Table = common::masters::Table<Row>;

    struct Shop {
        int boxSize = 0; ///< Of a new account.
        int boxStep = 0;
        int boxPrice = 0;
        int boxLimit = 0;
        int staminaPrice = 0;

        void fields(auto field)
        {
            field("box_size", boxSize);
            field("box_step", boxStep);
            field("box_price", boxPrice);
            field("box_limit", boxLimit);
            field("stamina_price", staminaPrice);
        }
    };

    /// The chances, in percent, that a composition gives 1.5 or 2 times the experience.
    struct Composition {
        int goodChance = 0;
        int superChance = 0;

        void fields(auto field)
        {
            field("good_chance", goodChance);
            field("super_chance", superChance);
        }
    };

    /// What the store product in the same position gives.
    struct Product {
        std::string title;
        int paid = 0;
        int free = 0;
        int icon = 0;

        void fields(auto field)
        {
            field("title", title);
            field("paid", paid);
            field("free", free);
            field("icon", icon);
        }
    };

    struct Offer {
        int id = 0;
        std::string title;
        Reward product;
        int souls = 0;
        bool once = false;

        void fields(auto field)
        {
            field("id", id);
            field("title", title);
            field("product", product);
            field("souls", souls);
            field("once", once);
        }
    };

    struct News {
        int id = 0;
        int category = 0;
        std::string categoryName;
        std::string title;
        std::string body; ///< HTML.
        int daysOld = 0;  ///< Its date follows the calendar, so that it never goes stale.

        void fields(auto field)
        {
            field("id", id);
            field("category", category);
            field("category_name", categoryName);
            field("title", title);
            field("body", body);
            field("days_old", daysOld);
        }
    };

    struct Banner {
        int type = 0;
        int subject = 0;  ///< The gacha or the news item that it leads to.
        std::string page; ///< Or a page of this server, for the outside browser.
        std::string picture;

        void fields(auto field)
        {
            field("type", type);
            field("subject", subject);
            field("page", page);
            field("picture", picture);
        }
    };

    struct Campaign {
        int id = 0;
        std::string name;
        std::string message;
        std::string code;
        int level = 0; ///< From which it can be used.
        std::vector<Reward> rewards;

        void fields(auto field)
        {
            field("id", id);
            field("name", name);
            field("message", message);
            field("code", code);
            field("level", level);
            field("rewards", rewards);
        }
    };

    /// For the n-th player that somebody has invited.
    struct InviteStep {
        int icon = 0;
        std::vector<Reward> rewards;

        void fields(auto field)
        {
            field("icon", icon);
            field("rewards", rewards);
        }
    };

    struct Letter {
        std::string message;
        std::vector<Reward> presents;

        void fields(auto field)
        {
            field("message", message);
            field("presents", presents);
        }
    };

    struct SimulatedPlayer {
        int id = 0; ///< Its user id.
        std::string name;
        int code = 0;
        int level = 1;
        std::vector<int> deck;
        int unitLevel = 1;
        bool startsAsFriend = false;
        int appliesAfter = 0; ///< Minutes from a registration to its friend request; 0 for never.
        bool listIsFull = false;
        std::string greeting;
        std::vector<std::string> replies;

        void fields(auto field)
        {
            field("id", id);
            field("name", name);
            field("code", code);
            field("level", level);
            field("deck", deck);
            field("unit_level", unitLevel);
            field("starts_as_friend", startsAsFriend);
            field("applies_after", appliesAfter);
            field("list_is_full", listIsFull);
            field("greeting", greeting);
            field("replies", replies);
        }
    };

    Shop shop;
    Composition composition;
    std::vector<Product> products;
    Table<Offer> offers;
    Table<News> news;
    std::vector<Banner> banners;
    Table<Campaign> campaigns;
    std::vector<InviteStep> inviteSteps;
    Letter invitedLetter;
    std::vector<Letter> welcomeLetters;
    Table<SimulatedPlayer> players;

    void fields(auto field)
    {
        field("shop", shop);
        field("composition", composition);
        field("products", products);
        field("offers", offers);
        field("news", news);
        field("banners", banners);
        field("campaigns", campaigns);
        field("invite_steps", inviteSteps);
        field("invited_letter", invitedLetter);
        field("welcome_letters", welcomeLetters);
        field("players", players);
    }
};

/// The packed catalog, read on first use and never changed. Throws when it cannot be read.
const Catalog& catalog();

} // namespace server
