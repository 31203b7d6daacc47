#include "app/AppManager.h"
#include "app/config/GoldPacks.h"
#include "app/config/VarList.h"
#include "app/host/HostCalls.h"
#include "app/online/Commands.h"
#include "app/resources/LoadingLayer.h"
#include "engine/base/Json.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

void readIdentity(JsonView from, PlayerDataInfo& player) {
    player.m_realName = from["realname"].asString();
    player.m_id = from["id"].asString();
    player.m_parId = from["parid"].asString();
}

}  // namespace

void AppManager::onLoginSuccess() {
    setSavedPopEnd(true);
}

void AppManager::onLoginInvited() {
    m_invitedAtLogin = true;
}

void AppManager::onInvited() {
    m_invited = true;
    if (m_menuActive || !m_mainLayer) return;
    hideAd();
    hideMidAd();
    loadScene(m_mainLayer, LoadTarget::Menu);
}

void AppManager::onMessage(const std::string& text) {
    const std::optional<Json::Value> parsed = parseJson(text);
    if (!parsed) return;
    const JsonView message(*parsed);
    const std::string name = vtutils::xstrlor(message["cmd"].asString());
    if (name == "sendmydata") {
        readIdentity(message, m_oppInfo);
    } else if (name == "sendsavedata") {
        m_oppInfo.m_win = message["win"].asInt();
        m_oppInfo.m_lose = message["lose"].asInt();
    }
}

void AppManager::onSetData(const std::string& text) {
    const std::optional<Json::Value> parsed = parseJson(text);
    if (!parsed) return;
    const JsonView event(*parsed);
    const std::string name = vtutils::xstrlor(event["setdatacom"].asString());
    if (name == "setopp") {
        m_oppInfo.m_name = event["name"].asString();
        sendMyWinLose();
    } else if (name == "setmy") {
        readIdentity(event, m_myInfo);
        m_myInfo.m_name = event["name"].asString();
        m_myInfo.m_country = vars().getSVR_VAR_Country();
    } else if (name == "checksavedata") {
        checkSaveFileIdName(event["loginname"].asString(kLocalUserName), event["value"].asString());
    } else if (name == "setitemprice") {
        setItemPriceData(event["value"].asString());
    }
}

void AppManager::sendMyWinLose() {
    Json::Value message;
    message["cmd"] = "sendsavedata";
    message["win"] = m_myInfo.m_win;
    message["lose"] = m_myInfo.m_lose;
    message["ver"] = kMatchProtocolVersion;
    message["country"] = vars().getSVR_VAR_Country();
    sendPeerMessage(message);
}

void AppManager::requestItemPriceData() {
    Json::Value command;
    command["cmd"] = "reqitemprice";
    for (const GoldPack& pack : kGoldPacks)
        command["pids"].append(Json::objectValue)["pid"] = std::string(pack.productId);
    command["pidscnt"] = static_cast<int>(kGoldPacks.size());
    vtPlayGameMessage(command);
}

void AppManager::setItemPriceData(std::string_view json) {
    m_pricesReceived = true;
    const std::optional<Json::Value> prices = parseJson(json);
    if (!prices) return;
    for (int index = 0; const GoldPack& pack : kGoldPacks) {
        vars().setShop_ItemPriceString(index++, JsonView(*prices)[pack.productId].asString());
    }
}

void AppManager::setItemPriceDataIos(std::string_view prices) {
    for (int index = 0; const std::string& price : vtutils::str_split(prices, '|')) {
        vars().setShop_ItemPriceString(index++, price);
    }
}

}  // namespace orb
